// Every replay committed in assets/replays/ (found there, not listed), played on the real game
// scene from the build's compiled levels: it finishes its map without a death, still finishes
// in at least 27 of 30 tries with each key change moved by up to 3 frames either way, and on
// a level with a boss with the engine's seeds 1 to 8. A "<map>-all.replay" is the map's
// "collect everything" run: played as recorded it takes every coin and empties every block,
// and its jittered tries finish. Every map with a level file has a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/ReplayRunner.h"
#include "game/replay/ReplayTrials.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"

namespace game {
namespace {

std::filesystem::path ReplayFolder() { return std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays"; }

std::vector<std::string> FoundReplays() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ReplayFolder())) {
        if (entry.path().extension() == ".replay") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool IsCollectEverything(const std::string& file) { return file.ends_with("-all.replay"); }

class CommittedReplays : public ::testing::TestWithParam<std::string> {};

TEST_P(CommittedReplays, FinishWhenEveryKeyChangeIsAFewFramesOff) {
    const std::string file = GetParam();
    const std::optional<std::string> text = engine::ReadTextFile(ReplayFolder() / file);
    ASSERT_TRUE(text) << file;
    const ReplayParseResult parsed = Replay::Parse(*text, file);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const std::string expectedStem = parsed.replay->mapName + (IsCollectEverything(file) ? "-all" : "");
    EXPECT_EQ(std::filesystem::path(file).stem().string(), expectedStem) << "a replay is named after its map";

    const std::string assets = QUILLORUN_ASSET_DIR;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_GT(catalogue.LoadFolder(assets + "/levels"), 0u);
    std::string error;
    const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;
    ReplayRunner runner(catalogue, rig);
    const engine::ScopedLogCapture quiet;

    const ReplayOutcome outcome = runner.Run(*parsed.replay);
    EXPECT_TRUE(outcome.finished) << outcome.ToJson();
    EXPECT_EQ(outcome.deaths, 0) << outcome.ToJson();
    if (IsCollectEverything(file)) {
        EXPECT_EQ(outcome.coins, static_cast<int>(outcome.coinPlaces.size())) << "coins taken of those in the level";
        EXPECT_EQ(outcome.rewardBlocksLeft, 0) << "blocks still holding something";
    }
    const bool boss = ReplayTrials::HasBoss(catalogue, parsed.replay->mapName);
    const TrialsSummary trials = ReplayTrials::Run(runner, *parsed.replay, boss);
    std::printf("%s: %d of %d jittered tries finish%s\n", file.c_str(), trials.finished, trials.tries,
                boss ? (trials.seedsFailed.empty() ? "; boss seeds 1-8 all finish" : "; a boss seed fails") : "");
    EXPECT_TRUE(ReplayTrials::Passes(trials)) << trials.finished << " of " << trials.tries << " finish, "
                                               << trials.seedsFailed.size() << " boss seeds fail";
}

INSTANTIATE_TEST_SUITE_P(Found, CommittedReplays, ::testing::ValuesIn(FoundReplays()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param.substr(0, param.param.find('.'));
                             for (char& ch : name) ch = (ch == '_' || ch == '-') ? 'x' : ch;
                             return name;
                         });

// Each level file of the build has a replay that finishes it.
TEST(CommittedReplays, EveryLevelHasAReplay) {
    const std::vector<std::string> found = FoundReplays();
    const std::set<std::string> files(found.begin(), found.end());
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLORUN_ASSET_DIR) + "/levels")) {
        if (entry.path().extension() != ".json") continue;
        const std::string map = entry.path().stem().string();
        EXPECT_TRUE(files.count(map + ".replay")) << map << " has no replay";
    }
}

// The jitter moves every key change by at most the spread and keeps each key's order.
TEST(ReplayJitter, MovesEachChangeByAtMostThreeFramesAndKeepsEachKeysOrder) {
    Replay replay;
    replay.frames = 200;
    for (int frame = 10; frame < 190; frame += 3) {
        replay.events.push_back({frame, engine::Key::Space, (frame / 3) % 2 == 0});
    }
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        const Replay moved = ReplayTrials::Jittered(replay, seed);
        ASSERT_EQ(moved.events.size(), replay.events.size());
        bool anyMoved = false;
        for (std::size_t i = 0; i < moved.events.size(); ++i) {
            EXPECT_EQ(moved.events[i].down, replay.events[i].down);
            if (i > 0) {
                EXPECT_GT(moved.events[i].frame, moved.events[i - 1].frame);
            }
            anyMoved = anyMoved || moved.events[i].frame != replay.events[i].frame;
        }
        EXPECT_TRUE(anyMoved);
    }
    // Spread apart enough, no change moves by more than the spread.
    Replay sparse;
    sparse.frames = 400;
    for (int frame = 20; frame < 380; frame += 20) sparse.events.push_back({frame, engine::Key::D, (frame / 20) % 2 == 1});
    const Replay moved = ReplayTrials::Jittered(sparse, 5);
    for (std::size_t i = 0; i < moved.events.size(); ++i) {
        EXPECT_LE(std::abs(moved.events[i].frame - sparse.events[i].frame), ReplayTrials::kSpread);
    }
}

}  // namespace
}  // namespace game
