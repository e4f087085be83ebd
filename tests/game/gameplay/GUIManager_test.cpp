// The in-level HUD router on the real game scene: the fire button follows the power state
// and the shot cool-down, pause and shop stop time and are refused once the time is up, the
// time-out banner stays one real second while the world stands still, a template panel is
// made once and reused, and a revive respects the one-minute floor and the first-part test.
#include "game/gameplay/GUIManager.h"

#include <gtest/gtest.h>

#include "game/camera/CameraBoundaries.h"
#include "game/data/DataManager.h"
#include "game/gameplay/LevelPanels.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

// Each test runs on the real game scene with a bare HUD attached to it: empty panels, a fire
// button and its canvas group, which the router drives through plain pointers. The base SetUp has
// to come first, because the last step hands the router to the scene's gameplay controller, and
// several tests then act on that controller and look for the result on the HUD.
class GUIManagerTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        // The HUD is created switched off and stays so until its panels and button are wired, so
        // the router is not active while those pointers are still unset.
        GameSceneTest::SetUp();
        engine::GameObject& hud = engine.CreateObject("HUD");
        hud.SetActive(false);
        gui = &hud.AddComponent<GUIManager>();
        for (engine::GameObject** panel : {&gui->panelPause, &gui->panelShop, &gui->panelTimeOut, &gui->panelController,
                                           &gui->panelContinue}) {
            *panel = &engine.CreateObject("panel", &hud.transform());
            (*panel)->SetActive(false);
        }
        // Of the wired panels this one starts visible, so the time-out test can see it being
        // hidden and the revive test can see it return.
        gui->panelController->SetActive(true);
        engine::GameObject& fire = engine.CreateObject("Fire", &hud.transform());
        gui->buttonFire = &fire.AddComponent<engine::Button>();
        gui->canvasButtonFire = &fire.AddComponent<engine::CanvasGroup>();
        hud.SetActive(true);
        GamePlayController::instance->guiManager = gui;
    }

    GUIManager* gui = nullptr;
};

// The power state is written straight into GameData and one frame is run, so visibility has to
// follow from the router's per-frame update. The second half lets the hero fire and expects the
// next frame to lock and dim the button.
TEST_F(GUIManagerTest, TheFireButtonShowsOnlyInTheFiringStateAndGreysDuringTheCoolDown) {
    struct Case {
        PlayerState state;
        bool shown;
    };
    for (const Case c : {Case{PlayerState::NORMAL, false}, Case{PlayerState::BIG, false}, Case{PlayerState::SPECIAL, true}}) {
        GameData::playerState = c.state;
        engine.RunFrame();
        EXPECT_EQ(gui->buttonFire->gameObject().activeSelf(), c.shown) << static_cast<int>(c.state);
    }
    Hero().GoSpecial();
    engine.RunFrame();
    EXPECT_TRUE(gui->buttonFire->interactable);
    EXPECT_FLOAT_EQ(gui->canvasButtonFire->alpha, 1.0f);
    Hero().FireBullet();
    engine.RunFrame();
    EXPECT_FALSE(gui->buttonFire->interactable);
    EXPECT_FLOAT_EQ(gui->canvasButtonFire->alpha, 0.2f);
}

TEST_F(GUIManagerTest, PauseAndShopStopTimeAndAreRefusedOnceTheTimeIsUp) {
    gui->OnClickPause();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(GamePlayController::instance->isPause);
    EXPECT_TRUE(gui->panelPause->activeSelf());

    // The pause is undone by hand. With the panel hidden and the time scale back at 1, a click
    // that was wrongly accepted after the end of the game would show up in the checks below.
    gui->panelPause->SetActive(false);
    engine.time().SetTimeScale(1.0f);
    GamePlayController::instance->isPause = false;
    GamePlayController::instance->isEndGame = true;
    gui->OnClickPause();
    gui->OnClickShop();
    EXPECT_FALSE(gui->panelPause->activeSelf());
    EXPECT_FALSE(gui->panelShop->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(GUIManagerTest, TheTimeOutBannerStaysOneRealSecondWithTheWorldStopped) {
    // This configuration leaves a revive to offer, which is why the end of the banner leads to the
    // continue panel.
    GameData::reviveConfig = {1, 1};
    // Shorter than one frame (about 0.0167 s), so a single frame uses it up.
    GamePlayController::instance->timePlay = 0.01f;
    engine.RunFrames(2);  // the last hundredth runs out, then the timer sees zero
    ASSERT_TRUE(GamePlayController::instance->isEndGame);
    EXPECT_TRUE(gui->panelTimeOut->activeSelf());
    EXPECT_FALSE(gui->panelController->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    engine.RunFrames(58);  // 0.97 s of real time at 60 frames a second
    EXPECT_TRUE(gui->panelTimeOut->activeSelf());
    // That makes 61 frames, about 1.02 s, just past the banner's second. The time scale is 0
    // throughout, so the wait can't be measured in game time.
    engine.RunFrames(3);
    EXPECT_FALSE(gui->panelTimeOut->activeSelf());
    EXPECT_TRUE(gui->panelContinue->activeSelf()) << "a revive is left, so the continue panel opens";
}

TEST_F(GUIManagerTest, ATemplatePanelIsMadeOnceAndReused) {
    // An empty builder is enough here: the test is about who owns the panel and how often it is
    // made, not about its content.
    engine.templates().Register("Test/WorldMap", [](engine::GameObject&) {});
    gui->panelSelectMapTemplate = "Test/WorldMap";
    gui->ShowPanelMap();
    engine::GameObject* first = gui->panelSelectMap;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &gui->transform());
    // Switched off so that the second call has to do both things: find the same object again and
    // reopen it.
    first->SetActive(false);
    gui->ShowPanelMap();
    EXPECT_EQ(gui->panelSelectMap, first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(GUIManagerTest, ARevivesLeavesAtLeastAMinuteAndTheFirstPartTestUsesTheBoundaries) {
    GamePlayController& gameplay = *GamePlayController::instance;
    struct TimeCase {
        float before;
        float after;
    };
    // The remaining time becomes the larger of itself and 60: 12.5 is raised to 60, while 200
    // stays as it is.
    for (const TimeCase c : {TimeCase{12.5f, 60.0f}, TimeCase{200.0f, 200.0f}}) {
        gameplay.timePlay = c.before;
        gameplay.isEndGame = true;
        gui->panelController->SetActive(false);
        gameplay.Revive();
        EXPECT_FLOAT_EQ(gameplay.timePlay, c.after);
        EXPECT_FALSE(gameplay.isEndGame);
        EXPECT_TRUE(gui->panelController->activeSelf());
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
    }
    // One revive was counted for each of the two passes above.
    EXPECT_EQ(gameplay.numberRevive, 2);

    CameraBoundaries& bounds = *gameplay.mapLoader->cameraBoundaries;
    bounds.Left = 0.0f;
    bounds.Right = 100.0f;
    DataManager::SetPercentBoostRevive(0.5f);
    struct BoostCase {
        float x;
        bool firstPart;
    };
    // With boundaries 0 to 100 and a share of 0.5 the limit lies at 0 + 0.5 * 100 = 50. The
    // comparison is strict: 49.9 still counts as the first part, 50.0 no longer does.
    for (const BoostCase c : {BoostCase{49.9f, true}, BoostCase{50.0f, false}}) {
        Hero().transform().SetPosition({c.x, 0.0f, 0.0f});
        EXPECT_EQ(gameplay.CheckCanBoost(), c.firstPart) << c.x;
    }
}

TEST_F(GUIManagerTest, TheLevelPanelsAreMadeSwitchedOffAndTheRouterOpensThem) {
    LevelPanels::RegisterTemplates(engine, std::nullopt);
    LevelPanels::Attach(engine.scenes().activeScene(), *gui);
    // The array copies the pointers, so it has to be filled after Attach has set them. The world
    // map is left out because it is made on its first opening.
    engine::GameObject* const panels[] = {gui->panelStartWorld,    gui->panelContinue, gui->panelGameOver,
                                          gui->panelCompleteWorld, gui->panelEndWorld, gui->panelVideoGift,
                                          gui->panelFreeCoin,      gui->panelBoostItem, gui->panelShop};
    for (engine::GameObject* panel : panels) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->activeSelf()) << panel->name() << " waits to be opened";
    }
    engine.RunFrame();
    EXPECT_EQ(engine.time().timeScale(), 1.0f) << "no panel froze the level by being made";

    gui->ShowPanelGameOver();
    EXPECT_TRUE(gui->panelGameOver->activeSelf());
    // Called on the gameplay controller, yet the panel opens on the router: the request travels
    // through the guiManager link set in SetUp.
    GamePlayController::instance->ShowPanelBonus();
    EXPECT_TRUE(gui->panelFreeCoin->activeSelf());
    gui->ShowPanelMap();
    ASSERT_NE(gui->panelSelectMap, nullptr) << "the world map is made on first use";
    EXPECT_TRUE(gui->panelSelectMap->activeSelf());
}

}  // namespace
}  // namespace game
