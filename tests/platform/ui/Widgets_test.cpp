/*
 * Exercises buttons, toggles, held controls, images and sprite text through a whole engine rather
 * than by calling the widgets' handlers. A fixture gives each test its own engine, canvas and
 * small atlas, and one helper builds the widgets on that canvas. Touch tests feed one pointer
 * event into a frame, run that frame, then look at click counts, logs or widget state. Drawing
 * tests run no frame: they build a draw list and compare its quads in canvas pixels. Down, Move
 * and Up each take a frame of their own, so a test can look at a press between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

using engine::Button;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using engine::PointerEvent;
using engine::PointerPhase;
using engine::QuadCommand;
using engine::RectF;
using engine::RectTransform;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;

namespace {

struct UiTest : testing::Test {
    Engine engine;
    // Initialised from engine, so engine has to stay declared above it.
    GameObject& canvas = engine.CreateObject("canvas");

    void SetUp() override {
        canvas.AddComponent<engine::Canvas>();
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        atlas->Add({"ui/button", 0, 0, 0, 256, 128, 0.5f, 0.5f, 2.0f, 1.0f});  // 200 x 100 canvas px, drawn at 1.28x
        // The digits keep the button's 100 canvas px per unit: 0.25 x 0.5 units is 25 x 50 px for
        // '1', and 0.5 x 0.5 is 50 x 50 for '2'. The font test's expected widths come from these.
        atlas->Add({"ui/digit1", 0, 300, 0, 32, 64, 0.5f, 0.5f, 0.25f, 0.5f});
        atlas->Add({"ui/digit2", 0, 340, 0, 64, 64, 0.5f, 0.5f, 0.5f, 0.5f});
        engine::Graphics::Of(engine).SetAtlas(atlas);
    }

    // Puts a widget on a new object and returns the widget; the object is reached through
    // gameObject(). The rectangle is x, y, width and height in canvas px, and on the canvas it is
    // also where the image is drawn, as the quads of ImagesFillAndSlice show. A null parent means
    // the canvas.
    template <typename Widget>
    Widget& Make(const std::string& name, RectF where, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent != nullptr ? &parent->transform() : &canvas.transform());
        object.AddComponent<RectTransform>().Pin({0, 0}, {where.x, where.y}, {where.w, where.h}, {0, 0});
        object.AddComponent<Image>("ui/button");
        return object.AddComponent<Widget>();
    }

    // A touch as the shell delivers it: into this frame's input, handled during the frame.
    void Touch(int id, PointerPhase phase, Vector2 at) {
        // The event's values are captured by copy and sent when RunFrame calls the hook. Clearing
        // the hook afterwards keeps a later plain RunFrame from sending the same event again.
        engine.SetInputHook([=, this] { engine::Input::Of(engine).Pointer(PointerEvent{id, phase, at}); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    void Tap(Vector2 at) {
        Touch(0, PointerPhase::Down, at);
        Touch(0, PointerPhase::Up, at);
    }

    // Builds the draw list directly and keeps its quads in drawing order, dropping other kinds of
    // command. The tests index into the result, so that order matters to them.
    std::vector<QuadCommand> Quads() {
        engine::DrawList list;
        engine::Graphics::Of(engine).BuildFrame(list);
        std::vector<QuadCommand> quads;
        for (const auto& command : list.commands()) {
            if (const auto* quad = std::get_if<QuadCommand>(&command)) quads.push_back(*quad);
        }
        return quads;
    }
};

TEST_F(UiTest, ButtonClicksOnlyWhenTheTouchStartsAndEndsOnIt) {
    Button& button = Make<Button>("play", {100, 100, 200, 100});
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    engine.RunFrame();

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    Touch(0, PointerPhase::Down, {150, 150});
    EXPECT_TRUE(button.isPressed());
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 0.94f);  // the pressed look
    // Sliding off releases the pressed state at once, while the finger is still down; the Up that
    // follows outside must then leave the count at 1.
    Touch(0, PointerPhase::Move, {600, 600});
    EXPECT_FALSE(button.isPressed());
    Touch(0, PointerPhase::Up, {600, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
    // The reverse case: a press that began on empty canvas does not become a click by ending on
    // the button.
    Touch(0, PointerPhase::Down, {600, 600});
    Touch(0, PointerPhase::Up, {150, 150});
    EXPECT_EQ(clicks, 1);
    // The button spans x from 100 to 300, so 99 misses its left edge by one pixel.
    Tap({99, 150});  // just outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, InteractableFlagsAndPanelsOnTop) {
    Button& below = Make<Button>("below", {100, 100, 200, 100});
    int clicks = 0;
    below.AddListener([&] { ++clicks; });
    engine.RunFrame();

    below.interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    below.interactable = true;

    // A panel over the button, drawn later, catches the touch even without a handler.
    GameObject& panel = engine.CreateObject("panel", &canvas.transform());
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<Image>("ui/button");
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // The same tap now reaches the button, so the count goes from 0 to 1 with the panel still
    // drawn over it.
    group.blocksRaycasts = false;  // a fading panel lets touches through
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    auto& buttonGroup = below.gameObject().AddComponent<engine::CanvasGroup>();
    // The button's own flag is true again here, so it is the group on its object that stops this
    // tap.
    buttonGroup.interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, HeldControlStaysHeldWhileAnotherFingerTaps) {
    auto& left = Make<engine::PointerHandler>("left", {0, 500, 150, 150});
    Button& jump = Make<Button>("jump", {1100, 500, 150, 150});
    std::vector<std::string> log;
    left.onDown = [&] { log.push_back("left down"); };
    left.onUp = [&] { log.push_back("left up"); };
    jump.AddListener([&] { log.push_back("jump"); });
    engine.RunFrame();

    // The pointer id tells the fingers apart: finger 2 pressing and lifting must not end finger
    // 1's hold, so "left up" comes last in the log.
    Touch(1, PointerPhase::Down, {50, 550});
    Touch(2, PointerPhase::Down, {1150, 550});
    Touch(2, PointerPhase::Up, {1150, 550});
    EXPECT_TRUE(left.isHeld());
    Touch(1, PointerPhase::Up, {50, 550});
    EXPECT_THAT(log, testing::ElementsAre("left down", "jump", "left up"));
}

TEST_F(UiTest, SlidePressedControlsFollowTheFingerAndOrdinaryOnesKeepIt) {
    auto& left = Make<engine::PointerHandler>("left", {0, 500, 150, 150});
    auto& right = Make<engine::PointerHandler>("right", {150, 500, 150, 150});
    Button& jump = Make<Button>("jump", {1100, 500, 150, 150});
    Button& pause = Make<Button>("pause", {0, 0, 100, 100});
    // The pause button is left out on purpose: it is the ordinary control that the last part of
    // the test compares with these three.
    left.pressOnSlide = right.pressOnSlide = jump.pressOnSlide = true;
    jump.clickOnPress = true;
    std::vector<std::string> log;
    left.onDown = [&] { log.push_back("left down"); };
    left.onUp = [&] { log.push_back("left up"); };
    right.onDown = [&] { log.push_back("right down"); };
    right.onUp = [&] { log.push_back("right up"); };
    jump.AddListener([&] { log.push_back("jump"); });
    pause.AddListener([&] { log.push_back("pause"); });
    engine.RunFrame();

    // One thumb: left, across onto right, off into the game, back onto right, lifted.
    Touch(1, PointerPhase::Down, {50, 550});
    // left covers x 0 to 150 and right 150 to 300, so moving from 50 to 200 leaves one and enters
    // the other in a single event. The log gets "left up" before "right down".
    Touch(1, PointerPhase::Move, {200, 560});
    EXPECT_FALSE(left.isHeld());
    EXPECT_TRUE(right.isHeld());
    // Over no control, so right is released; coming back to x 250 presses it a second time. With
    // the final Up that makes six entries.
    Touch(1, PointerPhase::Move, {600, 560});
    Touch(1, PointerPhase::Move, {250, 560});
    Touch(1, PointerPhase::Up, {250, 560});
    // A jump acts as the finger lands, and a finger from the game sliding onto it jumps too.
    Touch(2, PointerPhase::Down, {1150, 550});
    // Checked between Down and Up, since only there can a click on press be told from a click on
    // release.
    EXPECT_EQ(log.back(), "jump") << "before the finger lifts";
    Touch(2, PointerPhase::Up, {1150, 550});
    Touch(3, PointerPhase::Down, {900, 550});
    Touch(3, PointerPhase::Move, {1150, 550});
    // Six entries from the thumb, one from finger 2 and one from finger 3 make eight, counted
    // while finger 3 is still down. The full list below, read after it lifts, shows that neither
    // release added a second jump.
    EXPECT_EQ(log.size(), 8u) << "on sliding in";
    Touch(3, PointerPhase::Up, {1150, 550});
    EXPECT_THAT(log, testing::ElementsAre("left down", "left up", "right down", "right up", "right down", "right up",
                                          "jump", "jump"));

    // A press that began on an ordinary button stays with it: sliding over the controls
    // presses none, and it still clicks when the finger comes back and lifts.
    log.clear();
    Touch(4, PointerPhase::Down, {50, 50});
    // This point lies inside left, which would take a sliding finger if the pause button did not
    // already hold it.
    Touch(4, PointerPhase::Move, {50, 550});
    EXPECT_FALSE(left.isHeld());
    Touch(4, PointerPhase::Move, {50, 50});
    Touch(4, PointerPhase::Up, {50, 50});
    EXPECT_THAT(log, testing::ElementsAre("pause"));
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject& groupObject = engine.CreateObject("tabs", &canvas.transform());
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // The tabs start at x 100, 310 and 520 and are 200 wide, leaving gaps of 10 between them.
        Toggle& tab = Make<Toggle>("tab" + std::to_string(i), {100.0f + 210.0f * static_cast<float>(i), 50, 200, 100});
        tab.SetGroup(&group);
        tabs.push_back(&tab);
    }
    tabs[0]->SetIsOn(true);
    engine.RunFrame();
    // Writes the group's state as one character per tab, so "010" means that just the middle one
    // is on.
    auto states = [&] {
        std::string s;
        for (Toggle* tab : tabs) s += tab->isOn() ? '1' : '0';
        return s;
    };
    struct Step {
        float x;
        const char* expected;
    };
    // Starting from "100", each tap moves the single 1. The taps at 520 and 310 land exactly on a
    // tab's left edge, which counts as inside. The repeated 310 taps a tab that is already on, and
    // it has to stay on.
    const Step steps[] = {{520, "001"}, {310, "010"}, {310, "010"}, {110, "100"}};
    for (const Step& step : steps) {
        Tap({step.x, 60});
        EXPECT_EQ(states(), step.expected) << "tap at " << step.x;
    }
    group.allowSwitchOff = true;
    // Tab 0 is the one that is on, so with switching off allowed this tap leaves none on and
    // ActiveToggle gives null.
    Tap({110, 60});
    EXPECT_EQ(states(), "000");
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(UiTest, ImagesFillAndSlice) {
    Image& bar = *Make<Button>("bar", {100, 100, 200, 100}).gameObject().GetComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.25f;
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    // A quarter of the 200 px width is 50, and the source shrinks with it, 256 x 0.25 = 64, so the
    // sprite is cut off rather than squeezed.
    EXPECT_EQ(quads[0].destination, (RectF{100, 100, 50, 100}));
    EXPECT_EQ(quads[0].source, (RectF{0, 0, 64, 128}));

    bar.type = Image::Type::Sliced;
    bar.sliceBorder = 20;  // canvas px; 25.6 atlas px
    // Twice the sprite's own width, so that stretching shows: the middle is 400 - 2 x 20 = 360
    // wide and 100 - 2 x 20 = 60 high, while the corners stay 20 x 20.
    bar.gameObject().GetComponent<RectTransform>()->sizeDelta = {400, 100};
    quads = Quads();
    // Three rows of three; the fifth quad, index 4, is the middle whether they are counted by rows
    // or by columns.
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].destination, (RectF{100, 100, 20, 20}));  // corner kept at its size
    EXPECT_NEAR(quads[0].source.w, 25.6f, 1e-4f);
    EXPECT_EQ(quads[4].destination, (RectF{120, 120, 360, 60}));  // middle stretched
}

TEST_F(UiTest, SpriteFontLaysGlyphsOutCentred) {
    engine::UiSystem::Of(engine).RegisterSpriteFont("digits", {{{'1', "ui/digit1"}, {'2', "ui/digit2"}}, 0.0f});
    GameObject& label = engine.CreateObject("coins", &canvas.transform());
    label.AddComponent<RectTransform>().Pin({0, 0}, {0, 0}, {300, 100}, {0, 0});
    auto& text = label.AddComponent<engine::Text>("x12");
    text.font = "digits";
    text.fontSize = 50;
    const auto quads = Quads();
    // 'x' is not in the font; '1' is 25 wide and '2' 50 wide at a height of 50.
    ASSERT_EQ(quads.size(), 2u);
    // The two glyphs are 25 + 50 = 75 wide, so the line starts at (300 - 75) / 2 = 112.5 and sits
    // (100 - 50) / 2 = 25 from the top. The next glyph starts 25 further on, at 137.5, and the
    // missing 'x' takes up no room.
    EXPECT_EQ(quads[0].destination, (RectF{112.5f, 25, 25, 50}));
    EXPECT_EQ(quads[1].destination, (RectF{137.5f, 25, 50, 50}));
}

}  // namespace
