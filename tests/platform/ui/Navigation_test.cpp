/*
 * Drives the interface's focus with keys, pad buttons and a touch, and checks which button holds
 * it and which buttons were pressed. Input goes in through the engine's input hook and takes
 * effect when a frame is run, so a test that changes the scene runs a frame before it looks at the
 * focus. Each button's listener appends its name to a shared list, which shows both what was
 * pressed and in what order. The last test instead asks the navigator directly for a neighbour.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

using engine::Button;
using engine::Engine;
using engine::GameObject;
using engine::Key;
using engine::NavigationMove;
using engine::PadButton;
using engine::RectF;
using engine::RectTransform;
using engine::Selectable;
using engine::UiNavigator;

namespace {

// A menu of three buttons in a row (the middle one the largest) and, over it, a popup with
// two buttons and a close button.
struct NavigationTest : testing::Test {
    // Declared before the two references below, whose initialisers create their objects through
    // it.
    Engine engine;
    GameObject& menu = engine.CreateObject("menu");
    GameObject& popup = engine.CreateObject("popup");
    std::vector<std::string> clicks;

    void SetUp() override {
        menu.AddComponent<RectTransform>().Stretch();
        menu.AddComponent<engine::Canvas>().sortingOrder = 0;
        popup.AddComponent<RectTransform>().Stretch();
        popup.AddComponent<engine::Canvas>().sortingOrder = 10;
        Make(menu, "left", {100, 500, 150, 100});
        // The largest of the three: 280 x 140 = 39200 against 150 x 100 = 15000 for its
        // neighbours. The tests count on the first focus landing here.
        Make(menu, "play", {500, 480, 280, 140});
        Make(menu, "right", {1000, 500, 150, 100});
        // The popup's shade catches every touch meant for the menu.
        GameObject& shade = engine.CreateObject("shade", &popup.transform());
        shade.AddComponent<RectTransform>().Stretch();
        shade.AddComponent<engine::Image>("ui/shade");
        Make(popup, "yes", {400, 300, 200, 90});
        Make(popup, "no", {700, 300, 200, 90});
        // At 80 x 80 = 6400 it is smaller than "yes" and "no" (200 x 90 = 18000), so it is not the
        // first choice for the focus. The isBack mark is what lets Escape and the pad's East
        // button press it.
        Make(popup, "close", {950, 150, 80, 80}).isBack = true;
        popup.SetActive(false);
        // Runs with the popup already hidden, so each test starts with only the menu showing and
        // no focus.
        engine.RunFrame();
    }

    Button& Make(GameObject& parent, const std::string& name, RectF where) {
        GameObject& object = engine.CreateObject(name, &parent.transform());
        object.AddComponent<RectTransform>().Pin({0, 0}, {where.x, where.y}, {where.w, where.h}, {0, 0});
        object.AddComponent<engine::Image>("ui/button");
        auto& button = object.AddComponent<Button>();
        // The name is captured by value because the listener outlives this call's reference
        // parameter. Pressing "close" also hides the popup, so a test can see the effect of a back
        // press as well as its record.
        button.AddListener([this, name] {
            clicks.push_back(name);
            if (name == "close") popup.SetActive(false);
        });
        return button;
    }

    // A key pressed for one frame and let go on the next.
    void Press(Key key) {
        engine.SetInputHook([this, key] { engine::Input::Of(engine).KeyDown(key); });
        engine.RunFrame();
        engine.SetInputHook([this, key] { engine::Input::Of(engine).KeyUp(key); });
        engine.RunFrame();
        // Without this the hook would send the key's release again in every later frame.
        engine.SetInputHook(nullptr);
    }
    void PressPad(PadButton button) {
        engine.SetInputHook([this, button] { engine::Input::Of(engine).ButtonDown(button); });
        engine.RunFrame();
        engine.SetInputHook([this, button] { engine::Input::Of(engine).ButtonUp(button); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    // An empty string stands for no focus, so tests can compare names without handling null. The
    // cast is there because this method is const while the lookup is given a mutable engine.
    std::string Focused() const {
        const Selectable* focused = engine::UiSystem::Of(const_cast<Engine&>(engine)).navigator().focused();
        return focused != nullptr ? focused->gameObject().name() : "";
    }
};

TEST_F(NavigationTest, TheFirstKeyShowsTheFocusOnTheLargestButtonAndPressesNothing) {
    EXPECT_EQ(Focused(), "");
    Press(Key::Enter);
    EXPECT_EQ(Focused(), "play");
    EXPECT_TRUE(clicks.empty());
    // The first Enter only made the focus visible; this second one presses the button that holds
    // it.
    Press(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
}

TEST_F(NavigationTest, ArrowsMoveTheFocusAndEnterSpaceOrThePadPressIt) {
    // The first Right shows the focus on "play", the second moves it to "right".
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_EQ(Focused(), "right");
    Press(Key::Right);  // nothing further that way: the focus stays
    EXPECT_EQ(Focused(), "right");
    Press(Key::Space);
    Press(Key::Left);
    // The A key moves left as the arrow does: Left goes from "right" to "play", and A from "play"
    // to "left".
    Press(Key::A);
    EXPECT_EQ(Focused(), "left");
    PressPad(PadButton::South);
    EXPECT_EQ(clicks, (std::vector<std::string>{"right", "left"}));
}

TEST_F(NavigationTest, APopupTakesTheFocusAndBackClosesIt) {
    Press(Key::Right);
    popup.SetActive(true);
    // The navigator needs a frame with the popup active before the focus moves into it.
    engine.RunFrame();
    EXPECT_EQ(Focused(), "yes") << "the popup's first largest button, not the close button";
    Press(Key::Right);
    EXPECT_EQ(Focused(), "no");
    Press(Key::Down);  // the menu's buttons below are covered by the popup's shade
    EXPECT_EQ(Focused(), "no");
    Press(Key::Escape);
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    EXPECT_FALSE(popup.activeSelf());
    // Escape's press hid the popup, and a further frame lets the focus settle on the menu again.
    engine.RunFrame();
    EXPECT_EQ(Focused(), "play") << "back on the menu";
    popup.SetActive(true);
    // No separate frame is run after showing the popup, so the back press must find "close" in the
    // first frame the popup is active again.
    PressPad(PadButton::East);
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "close"}));
}

// A full-screen cover (an ad) blocks the game's keys; the interface still hears them, so the
// cover's own button can be pressed with them.
TEST_F(NavigationTest, TheKeysStillReachTheInterfaceWhileTheGamesAreBlocked) {
    engine::Input& input = engine::Input::Of(engine);
    input.Block();
    bool gameSawEnter = false;
    engine.SetInputHook([&] {
        input.KeyDown(Key::Enter);
        // Read inside the hook, straight after the key goes down, and accumulated with "or", so a
        // single frame in which the game saw the key would be remembered.
        gameSawEnter = gameSawEnter || input.GetKeyDown(Key::Enter);
    });
    engine.RunFrame();
    engine.SetInputHook([&] { input.KeyUp(Key::Enter); });
    engine.RunFrame();
    EXPECT_EQ(Focused(), "play");
    Press(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"play"});
    EXPECT_FALSE(gameSawEnter) << "the game's reading stays blocked";
    input.Unblock();
}

TEST_F(NavigationTest, BackOnAPanelWithoutABackButtonDoesNothing) {
    // None of the menu's three buttons was marked isBack, so there is nothing for Escape to press.
    Press(Key::Escape);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(NavigationTest, ATouchPutsTheFocusAwayAndAHudIsLeftToTheGame) {
    Press(Key::Right);
    ASSERT_EQ(Focused(), "play");
    // The point 20, 20 lies outside the rectangles of all three buttons, so the touch clears the
    // focus without adding a click.
    engine.SetInputHook([this] { engine::Input::Of(engine).Pointer({0, engine::PointerPhase::Down, {20, 20}}); });
    engine.RunFrame();
    engine.SetInputHook(nullptr);
    EXPECT_EQ(Focused(), "");

    menu.GetComponent<engine::Canvas>()->navigable = false;
    // Pressed twice because on a navigable canvas the first Enter would show the focus and the
    // second would press "play"; here neither may happen.
    Press(Key::Enter);
    Press(Key::Enter);
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(NavigationTest, TheNeighbourIsTheNearestAheadWithASideStepCountingDouble) {
    // A cross of buttons around a centre one, and one far off to the upper right.
    GameObject& grid = engine.CreateObject("grid");
    grid.AddComponent<RectTransform>().Stretch();
    grid.AddComponent<engine::Canvas>();
    Button& centre = Make(grid, "centre", {600, 300, 80, 80});
    // The starting button is among the candidates too, so the search must not return it as its own
    // neighbour.
    std::vector<Selectable*> all{
        &centre, &Make(grid, "up", {600, 100, 80, 80}), &Make(grid, "down", {600, 500, 80, 80}),
        &Make(grid, "near right, off line", {760, 380, 80, 80}), &Make(grid, "far right, in line", {900, 300, 80, 80})};
    struct Case {
        NavigationMove move;
        const char* expected;
    };
    // For Right, between centres, "near right" is 160 ahead and 80 aside, so 160 + 2 x 80 = 320,
    // while "far right" is 300 ahead and 0 aside, so 300 wins. Counting the side step once would
    // give 240 and the other answer. Nothing lies to the left, so null is expected there, written
    // as an empty name.
    const Case cases[] = {{NavigationMove::Up, "up"},
                          {NavigationMove::Down, "down"},
                          {NavigationMove::Right, "far right, in line"},
                          {NavigationMove::Left, ""}};
    for (const Case& c : cases) {
        const Selectable* next = UiNavigator::Neighbour(centre, c.move, all);
        EXPECT_EQ(next != nullptr ? next->gameObject().name() : "", c.expected);
    }
}

}  // namespace
