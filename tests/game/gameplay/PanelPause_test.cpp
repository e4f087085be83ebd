// The pause panel of the real game scene, opened from the HUD's pause button: the sound switch
// mutes music and effects at once, home drops the power state and leaves for the main menu,
// resume sets the world going again, and rate opens the store page without an app-open ad.
#include "game/gameplay/PanelPause.h"

#include <functional>
#include <gtest/gtest.h>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/SceneNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

// Every test starts from the loaded game scene and reaches the panel through the HUD, so the pause
// button's own wiring is exercised too. The panel is used through references into that scene, and
// its effects are read back from the singletons, the static game state and the engine's time
// scale.
class PanelPauseTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so Open() can follow both
        // pointers without checking them.
        ASSERT_NE(GUIManager::instance, nullptr);
        ASSERT_NE(GUIManager::instance->panelPause, nullptr);
    }

    PanelPause& Open() {
        GUIManager::instance->buttonPause->Click();
        engine.RunFrame();
        return *GUIManager::instance->panelPause->GetComponent<PanelPause>();
    }
};

TEST_F(PanelPauseTest, TheSoundSwitchMutesMusicAndEffectsAtOnceAndIsSaved) {
    PanelPause& pause = Open();
    const SoundController& sound = *SoundController::instance;
    // The clicks toggle, so the test needs a known start: from "off" the first click would unmute
    // and the expectations below would be reversed.
    ASSERT_TRUE(pause.isSoundOn);
    EXPECT_EQ(pause.imageSound->sprite, pause.spriteSoundOn);

    pause.buttonSound->Click();
    EXPECT_TRUE(sound.musicSource->mute());
    EXPECT_TRUE(sound.soundSource->mute());
    EXPECT_FALSE(DataManager::IsSoundOn());
    EXPECT_EQ(pause.imageSound->sprite, pause.spriteSoundOff);

    pause.buttonSound->Click();
    EXPECT_FALSE(sound.musicSource->mute());
    EXPECT_FALSE(sound.soundSource->mute());
    EXPECT_TRUE(DataManager::IsSoundOn());
    EXPECT_EQ(pause.imageSound->sprite, pause.spriteSoundOn);
}

TEST_F(PanelPauseTest, HomeDropsThePowerStateAndLeavesForTheMainMenu) {
    // An empty main menu is enough for the load to succeed; without it the scene stays, as the
    // next test shows.
    engine.scenes().Register(SceneNames::MainMenu, [](engine::Scene&) {});
    for (const PlayerState state : {PlayerState::BIG, PlayerState::SPECIAL}) {
        // The pass before ended in the main menu, so the level is loaded anew. The static state is
        // set after its first two frames, so that starting the scene cannot overwrite it.
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(2);
        GameData::playerState = state;
        GameData::coin = 7;  // kept in memory for the next save point
        Context::isOutPipe = true;
        Open().buttonHome->Click();
        engine.RunFrame();
        EXPECT_EQ(GameData::playerState, PlayerState::NORMAL) << static_cast<int>(state);
        EXPECT_FALSE(Context::isOutPipe);
        EXPECT_EQ(GameData::coin, 7);
        EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::MainMenu);
        EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the main menu sets time going again";
    }
}

// MainMenu is not registered here, so the load fails with a log line naming it. The power state is
// dropped all the same: that reset does not depend on the scene change.
TEST_F(PanelPauseTest, HomeWithoutAMainMenuSaysSoAndStaysInTheLevel) {
    GameData::playerState = PlayerState::BIG;
    engine::ScopedLogCapture log;
    Open().buttonHome->Click();
    engine.RunFrame();
    EXPECT_TRUE(log.Contains("MainMenu"));
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(engine.scenes().activeScene().name(), GamePlayController::kGameScene);
}

TEST_F(PanelPauseTest, ResumeHidesThePanelAndSetsTheWorldGoingAgain) {
    PanelPause& pause = Open();
    ASSERT_EQ(engine.time().timeScale(), 0.0f);
    ASSERT_TRUE(GamePlayController::instance->isPause);
    // timePlay counts down, so after resuming it has to be below this value, and during the pause
    // equal to it.
    const float left = GamePlayController::instance->timePlay;
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(GamePlayController::instance->timePlay, left) << "the timer stands while paused";

    pause.buttonResume->Click();
    EXPECT_FALSE(pause.gameObject().activeSelf());
    EXPECT_FALSE(GamePlayController::instance->isPause);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    engine.RunFrames(30);
    EXPECT_LT(GamePlayController::instance->timePlay, left);
}

TEST_F(PanelPauseTest, RateOpensTheStorePageAndSkipsTheNextAppOpenAd) {
    engine::RecordingUrlOpener opener;
    engine.SetUrlOpener(&opener);
    Context::isRate = false;
    Open().buttonRate->Click();
    EXPECT_TRUE(Context::isRate);
    // Fatal on purpose: front() on an empty vector is undefined.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened.front(), "market://details?id=" + engine.packageIdentifier());
    // The opener is a local object, so the engine must let go of it before the test returns.
    // isRate is static and would otherwise stay true for later tests.
    engine.SetUrlOpener(nullptr);
    Context::isRate = false;
}

TEST_F(PanelPauseTest, EscapePAndStartPauseWhilePlayingAndResumeFromThePanel) {
    using engine::Input;
    const GUIManager& gui = *GUIManager::instance;
    struct Case {
        const char* name;
        std::function<void(Input&)> press;
    };
    const Case cases[] = {
        {"Escape", [](Input& input) { input.KeyDown(engine::Key::Escape); }},
        {"P", [](Input& input) { input.KeyDown(engine::Key::P); }},
        {"Start", [](Input& input) { input.ButtonDown(engine::PadButton::Start); }},
    };
    for (const Case& c : cases) {
        Frame(c.press);
        // Releasing lets the same key go down afresh, so the second press counts as a new one and
        // closes the panel.
        Frame([](Input& input) { input.ReleaseAll(); });
        EXPECT_TRUE(gui.panelPause->activeSelf()) << c.name;
        EXPECT_EQ(engine.time().timeScale(), 0.0f) << c.name;
        Frame(c.press);
        Frame([](Input& input) { input.ReleaseAll(); });
        EXPECT_FALSE(gui.panelPause->activeSelf()) << c.name;
        EXPECT_EQ(engine.time().timeScale(), 1.0f) << c.name;
    }
    // Under another panel that stopped time (the continue panel after a death) it does nothing.
    engine.time().SetTimeScale(0.0f);
    // Time stands although the pause panel is hidden, so the key can neither open it nor resume a
    // world that another panel stopped.
    Frame([](Input& input) { input.KeyDown(engine::Key::Escape); });
    EXPECT_FALSE(gui.panelPause->activeSelf());
}

}  // namespace
}  // namespace game
