// A replay played frame by frame on a game scene run by its caller, as the window does: a
// bonus room whose exit pipe leads through a loading scene ends finished on the map it led
// to, and the outcome tells finished, died and ran out apart in the words the window shows.
#include "game/replay/ReplayPlayback.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

TEST(ReplayPlayback, ABonusRoomLeftThroughALoadingSceneEndsFinishedOnTheMapItLedTo) {
    const std::filesystem::path path =
        std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays" / "level12.replay";
    const std::optional<std::string> text = engine::ReadTextFile(path);
    ASSERT_TRUE(text) << path;
    const ReplayParseResult parsed = Replay::Parse(*text, "level12.replay");
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const std::string assets = QUILLORUN_ASSET_DIR;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_GE(catalogue.LoadFolder(assets + "/levels"), 6u);
    std::string error;
    const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;

    const engine::ScopedLogCapture quiet;
    engine::MemoryPreferenceStore store;
    DataManager::Use(store);
    ReplayRunner::PrepareRun(*parsed.replay);
    {
        engine::Engine engine;
        MainGameScene::Register(engine, catalogue, rig);
        // As in the window: a change of map shows a loading scene first (here it never ends).
        engine.scenes().Register("Loading", [](engine::Scene&) {});
        LevelExitHooks::loadScene = [](engine::Engine& game, const std::string&) { game.scenes().LoadScene("Loading"); };
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        {
            ReplayPlayback playback(engine, *parsed.replay);
            engine.SetInputHook([&playback] { playback.FeedInput(); });
            int frames = 0;
            while (!playback.over() && frames < parsed.replay->frames + 10) {
                engine.RunFrame();
                playback.AfterFrame();
                ++frames;
            }
            engine.SetInputHook(nullptr);
            EXPECT_EQ(GamePlayController::instance, nullptr) << "the loading scene is on";
            const ReplayOutcome& outcome = playback.outcome();
            EXPECT_TRUE(outcome.finished) << outcome.ToJson();
            EXPECT_EQ(outcome.mapAtEnd, "level1_2");
            EXPECT_LE(outcome.frames, parsed.replay->frames);
            EXPECT_EQ(outcome.Result(), "finished");
        }
    }
    DataManager::Release(store);
}

TEST(ReplayOutcome, TheResultAndSummaryTellFinishedDiedAndRanOutApart) {
    struct Case {
        bool finished;
        int deaths;
        const char* result;
        const char* summary;
    };
    const Case cases[] = {
        {true, 0, "finished", "Finished\nlevel1_1: 120 frames (2.00 s), 1 coin, 0 deaths"},
        {true, 1, "finished", "Finished\nlevel1_1: 120 frames (2.00 s), 1 coin, 1 death"},
        {false, 2, "died", "Died\nlevel1_1: 120 frames (2.00 s), 1 coin, 2 deaths"},
        {false, 0, "ran out", "Ran out of recorded input\nlevel1_1: 120 frames (2.00 s), 1 coin, 0 deaths"},
    };
    for (const Case& c : cases) {
        ReplayOutcome outcome;
        outcome.finished = c.finished;
        outcome.deaths = c.deaths;
        outcome.frames = 120;
        outcome.coins = 1;
        outcome.mapAtEnd = "level1_1";
        EXPECT_EQ(outcome.Result(), c.result);
        EXPECT_EQ(outcome.Summary(), c.summary);
        EXPECT_NE(outcome.ToJson().find(std::string("\"result\":\"") + c.result + "\""), std::string::npos);
    }
}

}  // namespace
}  // namespace game
