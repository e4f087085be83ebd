// Which rewards a run leaves, not only how many: a run that walks over two coins and under a
// third and a box ends with the third coin and the box in its list of rewards left, at their
// places, so a "collect everything" search can tell a coin left behind from one taken ahead.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/LevelFile.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/replay/ReplayRunner.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// Coins at columns 6 and 7 on the hero's row, one at column 12 five rows up, a box at 16.
constexpr const char* kSketch = R"([level]
name = level2_1
[map]
..............................
..............................
..............................
..............................
..............................
..............................
..............................
##############################
##############################
[items]
..............................
..............................
............o.................
................?.............
..............................
..............................
.S....oo....................F.
..............................
..............................
)";

TEST(RewardsLeft, ARunListsTheCoinsAndBoxesItLeftAtTheirPlaces) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "rewards.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    ASSERT_TRUE(catalogue.AddTextMap("level2_1.json", compiled.json));
    ReplayRunner runner(catalogue, std::nullopt);
    const engine::ScopedLogCapture quiet;
    Replay replay;
    replay.mapName = "level2_1";
    replay.frames = 180;  // walks to about column 22, past all of them and short of the flag
    replay.events = {{0, engine::Key::D, true}};
    const ReplayOutcome outcome = runner.Run(replay);
    EXPECT_EQ(outcome.coins, 2);
    ASSERT_EQ(outcome.rewardsLeftPlaces.size(), 2u) << "the high coin and the box";
    const float cell = LevelFile::kCellSize;
    const auto [low, high] = std::minmax(outcome.rewardsLeftPlaces[0], outcome.rewardsLeftPlaces[1]);
    EXPECT_NEAR(high - low, (16 - 12) * cell, 0.05f) << "the coin at column 12 and the box at 16";
    EXPECT_EQ(outcome.rewardBlocksLeft, 1);
    EXPECT_GT(outcome.heroX, high) << "the hero is past them";
    ASSERT_EQ(outcome.coinPlaces.size(), 4u) << "three placed, one in the box";
    EXPECT_NEAR(high - *std::min_element(outcome.coinPlaces.begin(), outcome.coinPlaces.end()), (16 - 6) * cell, 0.05f);
}

}  // namespace
}  // namespace game
