/*
 * Drives the confirm popup in a small engine with placeholder scenes and checks which buttons it
 * shows, what its texts say and which callbacks an answer runs, in what order. Init fetches the
 * popup of the active scene, a Show call fills it, and a press closes it and runs the callbacks,
 * which the fixture records in one list. The static popup stack and instance carry state between
 * popups and scenes. The last test draws one frame with the real atlas and inspects the draw list.
 */
#include "game/menus/ConfirmPopup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

using testing::ElementsAre;

struct ConfirmPopupTest : testing::Test {
    engine::Engine engine;
    std::vector<std::string> calls;

    // The order matters: a scene must be registered before LoadScene can find it, and Init in the
    // tests needs an active scene to put the popup in.
    void SetUp() override {
        ConfirmPopupTemplate::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {"MainMenu", "MainGame"});
        engine.scenes().LoadScene("MainMenu");
        engine.RunFrame();
    }

    ConfirmPopup::Callback Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }

    static bool Shown(const engine::Button* button) { return button->gameObject().activeSelf(); }

    // A touch that goes down and up on the middle of the button, through the real input.
    void Tap(const engine::Button& button) {
        const engine::RectF rect = button.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        const engine::Vector2 at{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
        // Down and Up go in separate frames, so the press is handled before the release arrives.
        // The hook copies phase and position, and is cleared after the loop so that no later frame
        // sends Up again.
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine.SetInputHook([=, this] { engine::Input::Of(engine).Pointer({0, phase, at}); });
            engine.RunFrame();
        }
        engine.SetInputHook(nullptr);
    }
};

TEST_F(ConfirmPopupTest, EachShorthandShowsItsButtons) {
    using Show =
        void (ConfirmPopup::*)(const std::string&, const std::string&, ConfirmPopup::Callback, ConfirmPopup::Callback,
                               const std::string&, const std::string&, ConfirmPopup::Callback);
    // A member pointer carries no default arguments, so the loop must pass all seven values, and
    // the four methods must keep the same parameter list to fit in one table.
    struct Case {
        const char* name;
        Show show;
        bool close;
        bool no;
    };
    const Case cases[] = {
        {"ShowPopupYesNoWithClose", &ConfirmPopup::ShowPopupYesNoWithClose, true, true},
        {"ShowPopupYesNo", &ConfirmPopup::ShowPopupYesNo, false, true},
        {"ShowPopupConfirmWithClose", &ConfirmPopup::ShowPopupConfirmWithClose, true, false},
        {"ShowConfirmBox", &ConfirmPopup::ShowConfirmBox, false, false},
    };
    for (const Case& c : cases) {
        ConfirmPopup& popup = ConfirmPopup::Init(engine);
        (popup.*c.show)("Title", "Message", {}, {}, {}, {}, {});
        EXPECT_TRUE(Shown(popup.buttonYes)) << c.name;
        EXPECT_EQ(Shown(popup.buttonNo), c.no) << c.name;
        EXPECT_EQ(Shown(popup.buttonClose), c.close) << c.name;
        popup.OnClickClose();
    }
}

TEST_F(ConfirmPopupTest, AMessageBoxWithoutButtonTextsShowsOneOkButton) {
    ConfirmPopup& popup = ConfirmPopup::Init(engine);
    popup.ShowConfirmBox("Not enough coins", "Get more coins to continue");
    EXPECT_TRUE(popup.gameObject().activeInHierarchy());
    EXPECT_EQ(popup.textTitle->text, "Not enough coins");
    EXPECT_EQ(popup.textMessage->text, "Get more coins to continue");
    // The button texts were left out, so the defaults stand. The No text is set too, although its
    // button is hidden.
    EXPECT_EQ(popup.textYes->text, "OK");
    EXPECT_EQ(popup.textNo->text, "No");
    EXPECT_FALSE(Shown(popup.buttonNo));
    // Alone, the OK button sits in the middle of the panel.
    EXPECT_EQ(popup.buttonYes->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x, 0.0f);

    popup.ShowPopupYesNo("Rate us", "Do you like this game?", {}, {}, "YES", "NO");
    EXPECT_EQ(popup.textYes->text, "YES");
    EXPECT_EQ(popup.textNo->text, "NO");
}

// Yes and No also count as closing, so the close callback comes first and the answer after it: a
// Yes press records close, yes. The close button records a single close.
TEST_F(ConfirmPopupTest, EachAnswerRunsTheCloseCallbackFirstThenItsOwnOnce) {
    struct Case {
        const char* press;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"yes", {"close", "yes"}},
        {"no", {"close", "no"}},
        {"close", {"close"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        ConfirmPopup& popup = ConfirmPopup::Init(engine);
        popup.ShowPopupYesNoWithClose("Reset Data", "Your game will be reset. Are you sure?", Note("yes"), Note("no"),
                                      "Yes", "No", Note("close"));
        engine::Button* button = std::string(c.press) == "yes"  ? popup.buttonYes
                                 : std::string(c.press) == "no" ? popup.buttonNo
                                                                : popup.buttonClose;
        // This press goes through pointer input. The later ones call the button and the handler
        // directly, since they test the closed popup and not whether a touch finds it.
        Tap(*button);
        EXPECT_EQ(calls, c.expected) << c.press;
        EXPECT_FALSE(popup.gameObject().activeSelf()) << c.press;
        // A second press on the closed popup answers nothing.
        button->Click();
        popup.OnClickYes();
        EXPECT_EQ(calls, c.expected) << c.press;
        EXPECT_TRUE(BasePopup::StackPopup.empty()) << c.press;
    }
}

TEST_F(ConfirmPopupTest, AMissingCallbackIsSkipped) {
    ConfirmPopup& popup = ConfirmPopup::Init(engine);
    // Callbacks are left to their defaults here and passed as nullptr below. In both cases the
    // popup still has to close, with nothing to call.
    popup.ShowPopupYesNo("Notice", "No video is ready right now. Wait a moment and try again!");
    popup.buttonNo->Click();
    EXPECT_FALSE(popup.gameObject().activeSelf());
    ConfirmPopup::Init(engine).ShowConfirmBox("Notice", "again", nullptr, nullptr);
    popup.buttonYes->Click();
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

TEST_F(ConfirmPopupTest, InitOnTheOpenPopupReplacesTheQuestionWithoutStackingIt) {
    ConfirmPopup& first = ConfirmPopup::Init(engine);
    first.ShowPopupYesNo("Free Coins", "Watch a video", Note("first yes"));
    // The second Init gives back the popup already open, so the stack keeps one entry. The new
    // question replaces the old callback as well: one click records second yes and nothing of
    // first yes.
    ConfirmPopup& second = ConfirmPopup::Init(engine);
    second.ShowConfirmBox("Congratulations!", "You got 150 coins", Note("second yes"), {}, "Claim");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
    second.buttonYes->Click();
    EXPECT_THAT(calls, ElementsAre("second yes"));
}

TEST_F(ConfirmPopupTest, APopupCoveredByANewerOneComesBackAsItWasWhenThatOneCloses) {
    ConfirmPopup& lower = ConfirmPopup::Init(engine);
    lower.ShowPopupYesNo("Rate us", "Do you like this game?", Note("lower yes"), Note("lower no"), "YES", "NO",
                         Note("lower close"));
    // Another popup of the scene opens on top.
    engine::GameObject* made = engine.InstantiateInactive(ConfirmPopup::path, engine.scenes().activeScene());
    ASSERT_NE(made, nullptr);
    made->SetActive(true);
    auto* upper = made->GetComponent<ConfirmPopup>();
    upper->ShowConfirmBox("Notice", "Watch the video to the end to get the reward", Note("upper yes"));
    // Being covered hides lower and runs its close callback, though nobody has answered it. Its
    // texts, buttons and callbacks must be kept, because it comes back.
    EXPECT_FALSE(lower.gameObject().activeSelf());
    EXPECT_THAT(calls, ElementsAre("lower close"));
    EXPECT_EQ(BasePopup::CurrentPopup(), upper);

    upper->buttonYes->Click();
    EXPECT_THAT(calls, ElementsAre("lower close", "upper yes"));
    EXPECT_TRUE(lower.gameObject().activeSelf());
    EXPECT_EQ(BasePopup::CurrentPopup(), &lower);
    EXPECT_EQ(lower.textTitle->text, "Rate us");
    EXPECT_EQ(lower.textYes->text, "YES");
    EXPECT_TRUE(Shown(lower.buttonYes));
    EXPECT_TRUE(Shown(lower.buttonNo));

    lower.buttonNo->Click();
    // The close callback has run twice: once when lower was covered and once for the real answer.
    // Whatever is passed as a close callback must therefore bear being run more than once for one
    // question.
    EXPECT_THAT(calls, ElementsAre("lower close", "upper yes", "lower close", "lower no"));
    EXPECT_TRUE(BasePopup::StackPopup.empty());
}

TEST_F(ConfirmPopupTest, EachSceneGetsItsOwnPopupAndPopupsOfUnloadedScenesAreSkipped) {
    ConfirmPopup& menuPopup = ConfirmPopup::Init(engine);
    menuPopup.ShowConfirmBox("Locked", "Clear World 1-1 to unlock", {}, {}, "OK");
    // The menu popup is still open when its scene goes. The instance pointer must be cleared by
    // the load, or Init would hand out a popup of the old scene; menuPopup itself is not used
    // after this line.
    engine.scenes().LoadScene("MainGame");
    EXPECT_EQ(ConfirmPopup::_instance, nullptr);
    ConfirmPopup& gamePopup = ConfirmPopup::Init(engine);
    EXPECT_EQ(&gamePopup.gameObject().scene(), &engine.scenes().activeScene());
    gamePopup.ShowConfirmBox("Notice", "The video did not play. Try again!", Note("ok"), {}, "OK");
    gamePopup.buttonYes->Click();
    EXPECT_THAT(calls, ElementsAre("ok"));
    // The menu popup was never answered, yet its entry must not stay on the stack once the game
    // popup closes.
    EXPECT_TRUE(BasePopup::StackPopup.empty());
    BasePopup::CloseCurrentPopup();  // nothing open: nothing happens
}

TEST_F(ConfirmPopupTest, AMissingTemplateIsLoggedAndThePopupIsBuiltFromCode) {
    // SetUp registers the template in the fixture's engine, so a second engine without it is
    // needed. The log capture starts before Init so that a message logged there is caught.
    engine::Engine bare;
    testing_support::RegisterPlaceholderScenes(bare, {"MainMenu"});
    bare.scenes().LoadScene("MainMenu");
    engine::ScopedLogCapture log;
    ConfirmPopup& popup = ConfirmPopup::Init(bare);
    popup.ShowConfirmBox("Notice", "Still works", Note("yes"));
    popup.buttonYes->Click();
    EXPECT_THAT(calls, ElementsAre("yes"));
    EXPECT_TRUE(log.Contains("Popup/ConfirmPopup")) << log.Text();
}

TEST_F(ConfirmPopupTest, TheMessageBreaksIntoLinesThatFitThePanel) {
    ConfirmPopup& popup = ConfirmPopup::Init(engine);
    popup.ShowConfirmBox("Notice", "No video is ready right now. Wait a moment and try again!");
    const float width = popup.textMessage->gameObject().GetComponent<engine::RectTransform>()->rect().w;
    const std::vector<std::string> lines = popup.textMessage->Lines(width);
    ASSERT_EQ(lines.size(), 2u);
    // The break swallows one space and nothing else: the message has 57 characters, so the two
    // lines hold 56 between them.
    EXPECT_EQ(lines[0] + " " + lines[1], popup.textMessage->text);
    // The width of a line is estimated as its character count times the font size times the
    // average advance.
    const float advance = popup.textMessage->fontSize * popup.textMessage->averageAdvance;
    for (const std::string& line : lines) EXPECT_LE(static_cast<float>(line.size()) * advance, width) << line;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Drawn with the real atlas: every sprite the popup names is there, and the screen behind
// it is dimmed by one quad over the whole canvas.
TEST(ConfirmPopupLook, DimsTheScreenAndDrawsOnlySpritesOfTheAtlas) {
    engine::ScopedLogCapture log;
    engine::Engine engine;
    std::string error;
    auto atlas = engine::SpriteAtlas::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/atlas.json", error);
    ASSERT_TRUE(atlas) << error;
    engine::Graphics::Of(engine).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
    ConfirmPopupTemplate::Register(engine);
    testing_support::RegisterPlaceholderScenes(engine, {"MainMenu"});
    engine.scenes().LoadScene("MainMenu");
    ConfirmPopup::Init(engine).ShowPopupYesNoWithClose("Reset Data", "Your game will be reset. Are you sure?");
    engine.RunFrame();
    engine::DrawList list;
    engine::Graphics::Of(engine).BuildFrame(list);
    EXPECT_FALSE(log.Contains("not in the atlas")) << log.Text();
    bool dimmed = false;
    int texts = 0;
    for (const engine::DrawCommand& command : list.commands()) {
        if (const auto* quad = std::get_if<engine::QuadCommand>(&command)) {
            // The dimming quad has to match the canvas size exactly and be partly see-through; an
            // opaque full-screen quad does not count.
            dimmed = dimmed || (quad->destination.w == 1280 && quad->destination.h == 720 && quad->color.a < 1);
        }
        if (std::holds_alternative<engine::TextCommand>(command)) ++texts;
    }
    EXPECT_TRUE(dimmed);
    // The close button is shown too but adds no text, and the message counts twice because each
    // wrapped line is a draw command of its own.
    EXPECT_EQ(texts, 1 + 2 + 2);  // title, two message lines, Yes and No
}

}  // namespace
}  // namespace game
