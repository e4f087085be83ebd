// A first launch end to end, as a player sees it: the boot scene, the main menu, Play, the
// first-skin draw, Play Now and the game scene; the next Play goes straight into the game.
#include <gtest/gtest.h>

#include "../data/SavedDataFixture.h"
#include "MenuTestSupport.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/FirstCharacterStage.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

class MenuFlowTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        BootScenes::Register(engine);
        MainMenuScene::Register(engine);
        FirstCharacterStage::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {SceneNames::MainGame});
        ConfirmPopupTemplate::Register(engine);
        context.Connect();
        NotificationController::Use(reminders, clock);
    }
    void TearDown() override {
        // The hooks point into this fixture's members, so they are let go before those members are
        // destroyed.
        NotificationController::Release(reminders);
        testing_support::ContextStandIn::Disconnect();
        SavedDataTest::TearDown();
    }

    // Runs frames until the scene of this name is on, for at most ten seconds.
    bool RunUntil(const std::string& scene) {
        for (int i = 0; i < 600 && engine.scenes().activeScene().name() != scene; ++i) engine.RunFrame();
        // The extra frame lets the scene just reached run once before its objects are used. The
        // name is then checked again, so a timeout returns false.
        engine.RunFrame();
        return engine.scenes().activeScene().name() == scene;
    }

    template <typename Controller>
    Controller& Find(const char* objectName) {
        return *engine.scenes().activeScene().Find(objectName)->GetComponent<Controller>();
    }

    engine::Engine engine;
    testing_support::ContextStandIn context;
    testing_support::RecordingNotificationService reminders;
    testing_support::ManualLocalClock clock{testing_support::LaunchTime()};
};

TEST_F(MenuFlowTest, AFirstLaunchDrawsASkinOnTheWayIntoTheGameAndOnlyOnce) {
    engine.scenes().LoadScene(SceneNames::FirstLoadScene);
    ASSERT_TRUE(RunUntil(SceneNames::MainMenu));
    EXPECT_EQ(context.initCalls, 1);

    Find<MainMenuController>("MainMenuController").buttonPlay->Click();
    ASSERT_TRUE(RunUntil(SceneNames::FirstCharacter));
    auto& draw = Find<FirstCharacterScene>("FirstCharacter");
    draw.buttonRandom->Click();
    // 1.5 seconds, enough for the reveal to finish and Play Now to appear.
    for (int i = 0; i < 90; ++i) engine.RunFrame();
    ASSERT_TRUE(draw.buttonPlayNow->gameObject().activeSelf());
    draw.buttonPlayNow->Click();
    ASSERT_TRUE(RunUntil(SceneNames::MainGame));
    EXPECT_TRUE(DataManager::RandomSkin());

    // The return goes through the loading scene but not the boot scene, so the start-up count must
    // still be 1 at the end.
    LoadingSceneManager::LoadScene(engine, SceneNames::MainMenu);
    ASSERT_TRUE(RunUntil(SceneNames::MainMenu));
    auto& menu = Find<MainMenuController>("MainMenuController");
    EXPECT_TRUE(menu.buttonSkin->gameObject().activeSelf());
    menu.buttonPlay->Click();
    // Nobody presses the draw button this time, so a second visit to the draw would leave the run
    // stuck there until it timed out.
    ASSERT_TRUE(RunUntil(SceneNames::MainGame));
    EXPECT_EQ(context.initCalls, 1);
}

}  // namespace
}  // namespace game
