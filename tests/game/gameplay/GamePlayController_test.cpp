// The gameplay controller of one attempt: the HUD labels, coins and lives into the run, the
// enemy counter, the level timer that stands still with the world, the time-out, and the
// death decision between a revive, a restart with one life less and the end of the run.
#include "game/gameplay/GamePlayController.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Fixture for one controller in an engine without a real level: the game scene and the world-start
// panel are replaced by callbacks that only count, so a test reads a restart or an opened panel as
// a number. GoogleTest builds a new fixture object for each test, which gives it a fresh engine
// and zeroed counters, while GameData and Context are shared between tests and have to be set
// explicitly.
class GamePlayControllerTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        // GotCoin adds to this shared counter, and the label test expects exactly 2 after two
        // pick-ups, so it has to begin at zero.
        Context::coinCollect = 0;
        engine.scenes().Register(GamePlayController::kGameScene, [this](engine::Scene&) { ++sceneLoads; });
    }

    // The controller with its four labels, woken; play is started by the test.
    GamePlayController& Controller(MapLoader* loader = nullptr) {
        engine::GameObject& object = engine.CreateObject("GamePlayController");
        // The object stays inactive while the loader, the panel callback and the labels are filled
        // in, so the component wakes with all of them in place.
        object.SetActive(false);
        auto& controller = object.AddComponent<GamePlayController>();
        controller.mapLoader = loader;
        controller.showPanelWorldStart = [this] { ++worldStartPanels; };
        // The loop runs over the addresses of the controller's label pointers, so each assignment
        // writes straight into the member.
        for (engine::Text** label :
             {&controller.textTime, &controller.textWorld, &controller.textCoin, &controller.textLive}) {
            *label = &engine.CreateObject("label", &object.transform()).AddComponent<engine::Text>();
        }
        object.SetActive(true);
        return controller;
    }

    engine::Engine engine;
    int sceneLoads = 0;
    int worldStartPanels = 0;
};

TEST_F(GamePlayControllerTest, TheLabelsShowWorldCoinsAndLives) {
    struct Case {
        const char* world;
        const char* label;
    };
    GameData::coin = 12;
    GameData::life = 3;
    GamePlayController& controller = Controller();
    // The world name selects the label: "3_4" has two parts and gives "World 3-4", while "11" has
    // no underscore and gives the hidden world.
    for (const Case c : {Case{"3_4", "World 3-4"}, Case{"1_2", "World 1-2"}, Case{"11", "Hidden World"}}) {
        GameData::world = c.world;
        controller.RefreshData();
        EXPECT_EQ(controller.textWorld->text, c.label);
    }
    EXPECT_EQ(controller.textCoin->text, "x12");
    EXPECT_EQ(controller.textLive->text, "x3");

    controller.GotCoin();
    controller.GotCoin();
    EXPECT_EQ(GameData::coin, 14);
    EXPECT_EQ(Context::coinCollect, 2);
    EXPECT_EQ(controller.textCoin->text, "x14");
    controller.GotLife();
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(controller.textLive->text, "x4");
    // Written directly, past GotCoin and GotLife, so the labels can only follow through the two
    // update calls below.
    GameData::coin = 99;
    GameData::life = 7;
    controller.UpdateCoin();
    controller.UpdateLive();
    EXPECT_EQ(controller.textCoin->text, "x99");
    EXPECT_EQ(controller.textLive->text, "x7");
    EXPECT_EQ(DataManager::Coin(), 0) << "picked-up coins wait for the next save";
}

TEST_F(GamePlayControllerTest, APickUpAtTheMostCoinsKeepsTheMost) {
    // One more coin on INT_MAX would be signed overflow, which is undefined, so the pick-up has to
    // limit the value without adding first. Both the total and the run's counter come out at
    // 99999, and the save below stores that same figure.
    GameData::coin = INT_MAX;
    Context::coinCollect = INT_MAX;
    GamePlayController& controller = Controller();
    controller.GotCoin();
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(Context::coinCollect, 99999);
    EXPECT_EQ(controller.textCoin->text, "x99999");
    GameData::SaveCoin();
    EXPECT_EQ(DataManager::Coin(), 99999);
}

TEST_F(GamePlayControllerTest, IsTheSceneInstanceUntilDestroyedAndCountsEnemiesFromOne) {
    EXPECT_EQ(GamePlayController::instance, nullptr);
    GamePlayController& controller = Controller();
    // Waking the object is enough to publish the instance, as no frame has run yet; the
    // world-start panel is counted only after the first frame.
    EXPECT_EQ(GamePlayController::instance, &controller);
    engine.RunFrame();
    EXPECT_EQ(worldStartPanels, 1);
    EXPECT_EQ(controller.SpawnEnemy(), 1);
    EXPECT_EQ(controller.SpawnEnemy(), 2);
    controller.gameObject().Destroy();
    engine.RunFrame();
    EXPECT_EQ(GamePlayController::instance, nullptr);
}

TEST_F(GamePlayControllerTest, TheBuilderCountsEnemiesThroughTheControllerAndLoadMapResetsPowerOnANewWorld) {
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    catalogue.AddTextMap("level1_2", R"({"width": 2, "height": 1, "layers": []})");
    LevelStage stage(engine, catalogue);
    GamePlayController& controller = Controller(&stage.mapLoader());
    // The builder's callback reaches the controller's own counter: the call returns 1 and
    // indexEnemy moves to 1 with it.
    EXPECT_EQ(stage.mapLoader().spawnEnemy(), 1);
    EXPECT_EQ(controller.indexEnemy, 1);

    struct Case {
        const char* world;
        const char* lastWorld;
        PlayerState after;
    };
    // The same world twice keeps BIG, while arriving in 1_2 from 1_1 drops to NORMAL. LoadMap also
    // overwrites lastWorld, so each pass sets all three fields again.
    for (const Case c : {Case{"1_2", "1_2", PlayerState::BIG}, Case{"1_2", "1_1", PlayerState::NORMAL}}) {
        GameData::world = c.world;
        GameData::lastWorld = c.lastWorld;
        GameData::playerState = PlayerState::BIG;
        controller.LoadMap();
        EXPECT_EQ(GameData::playerState, c.after) << c.lastWorld;
        EXPECT_EQ(GameData::lastWorld, c.world);
    }
    EXPECT_TRUE(stage.mapLoader().built());
}

TEST_F(GamePlayControllerTest, TheTimerCountsGameTimeOnlyAndShowsWholeSeconds) {
    GamePlayController& controller = Controller();
    engine.RunFrame();
    // A value that is clearly not the starting one, so the 300 below can only come from StartGame.
    controller.timePlay = 12.0f;
    controller.StartGame();
    EXPECT_FLOAT_EQ(controller.timePlay, 300.0f);
    engine.RunFrame();
    // One frame leaves slightly less than 300 seconds, and the fraction is cut off rather than
    // rounded, hence 299.
    EXPECT_EQ(controller.textTime->text, "299");
    const float left = controller.timePlay;
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(controller.timePlay, left);
    engine.time().SetTimeScale(1.0f);
    // At sixty frames a second these take about one more second: roughly 299.98 falls to 298.98,
    // shown as 298.
    engine.RunFrames(60);
    EXPECT_EQ(controller.textTime->text, "298");
}

TEST_F(GamePlayControllerTest, TheTimeOutStopsTheWorldForASecondAndThenCountsAsADeath) {
    GameData::life = 3;
    GamePlayController& controller = Controller();
    engine.RunFrame();
    // Less than one frame's worth of time, so the timer runs out within the two frames that
    // follow.
    controller.timePlay = 0.01f;
    engine.RunFrames(2);
    EXPECT_TRUE(controller.isEndGame);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(GameData::life, 3);
    // The time scale is zero by now, so the banner's wait must run on unscaled time. With the two
    // frames above this makes 57, just short of a second; the ten below pass it. Controller() sets
    // no continue panel, so the death costs a life and reloads the scene.
    engine.RunFrames(55);
    EXPECT_EQ(GameData::life, 3) << "the banner's second is not over";
    engine.RunFrames(10);
    EXPECT_EQ(GameData::life, 2);
    EXPECT_EQ(sceneLoads, 1);
}

TEST_F(GamePlayControllerTest, TheDeathDecisionOffersAReviveTakesALifeOrEndsTheRun) {
    struct Case {
        const char* name;
        bool continuePanel;  // the continue panel is there
        int numberRevive;
        int life;
        int continues, gameOvers, loads, lifeAfter;
    };
    // With the revive settings used below, one earlier revive still allows an offer and two do
    // not. Without a continue panel no offer is made even at zero revives, and a life goes
    // instead: 3 becomes 2 and the scene loads, but 1 becomes 0 and the run ends without a load.
    const Case cases[] = {
        {"a revive is left", true, 1, 3, 1, 0, 0, 3},
        {"revives used up", true, 2, 3, 0, 0, 1, 2},
        {"no continue panel yet", false, 0, 3, 0, 0, 1, 2},
        {"the last life", false, 0, 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again by hand because all cases share one test body. It is the base version, so
        // the fixture's own engine is not registered with a second time.
        SavedDataTest::SetUp();
        GameData::reviveConfig = {1, 1};
        GameData::life = c.life;
        GameData::coin = 40;
        GameData::world = "1_3";
        // Differs from the 40 live coins, so reading 40 back later proves that the death saved
        // them.
        DataManager::SetCoin(25);
        // Each case gets its own engine, so the time scale of zero left by the revive offer cannot
        // leak into the next one.
        engine::Engine local;
        int loads = 0;
        local.scenes().Register(GamePlayController::kGameScene, [&loads](engine::Scene&) { ++loads; });
        engine::GameObject& object = local.CreateObject("GamePlayController");
        object.SetActive(false);
        auto& controller = object.AddComponent<GamePlayController>();
        int continues = 0;
        int gameOvers = 0;
        if (c.continuePanel) controller.showPanelContinue = [&continues] { ++continues; };
        controller.showPanelGameOver = [&gameOvers] { ++gameOvers; };
        controller.numberRevive = c.numberRevive;
        object.SetActive(true);

        engine::ScopedLogCapture log;
        controller.OnPlayerDie();
        EXPECT_EQ(continues, c.continues);
        EXPECT_EQ(gameOvers, c.gameOvers);
        // No frame runs after OnPlayerDie, so the reload has to happen inside the call itself.
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(GameData::life, c.lifeAfter);
        if (c.continues > 0) {
            EXPECT_FLOAT_EQ(local.time().timeScale(), 0.0f);
        }
        if (c.loads > 0) {
            // Saved before the level restarts.
            EXPECT_EQ(DataManager::Life(), c.lifeAfter);
            EXPECT_EQ(DataManager::Coin(), 40);
            EXPECT_EQ(DataManager::World(), "1_3");
        }
        if (c.gameOvers > 0) {
            // The saved run starts again; the live fields keep the run for the panel.
            EXPECT_EQ(DataManager::Life(), 5);
            EXPECT_EQ(DataManager::Coin(), 0);
            EXPECT_EQ(DataManager::World(), "1_1");
            EXPECT_EQ(GameData::coin, 40);
            EXPECT_TRUE(log.Contains("game over")) << log.Text();
        }
    }
}

}  // namespace
}  // namespace game
