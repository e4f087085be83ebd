// A level's measures on a small sketch whose counts are known: two pits (one of them lava,
// which is no ground), the widest four columns; a walker, a tortoise and a boss; loose coins
// apart from the coins in boxes.
#include "game/level/LevelStats.h"

#include <gtest/gtest.h>

#include "game/level/LevelFileReader.h"
#include "game/level/LevelSketchCompiler.h"

namespace game {
namespace {

constexpr const char* kSketch = R"([level]
name = level2_1
[map]
....................
....................
....................
....................
#####....####..#####
#####....####..#####
[items]
....................
..?.........M.......
....................
.S.ooo.....o......F.
.............%%.....
.............%%.....
[monsters]
....................
....................
....................
...m.......t...W....
....................
....................
)";

TEST(LevelStats, CountsPitsEnemiesAndLooseCoinsPerHundredColumns) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "stats.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level2_1.json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();
    const LevelStats stats = LevelStats::Of(*read.level);
    EXPECT_EQ(stats.columns, 20);
    EXPECT_EQ(stats.rows, 6);
    EXPECT_EQ(stats.enemies, 3);
    EXPECT_EQ(stats.pits, 2) << "the lava pit counts as a pit";
    EXPECT_EQ(stats.widestPit, 4);
    EXPECT_EQ(stats.coins, 4) << "loose coins only";
    EXPECT_EQ(stats.rewardBlocks, 2);
    EXPECT_DOUBLE_EQ(stats.PerHundredColumns(stats.enemies), 15.0);
    EXPECT_EQ(stats.ToJson("level2_1"),
              "{\"map\":\"level2_1\",\"columns\":20,\"rows\":6,\"enemies\":3,\"enemiesPer100\":15,\"pits\":2,"
              "\"pitsPer100\":10,\"widestPit\":4,\"coins\":4,\"coinsPer100\":20,\"rewardBlocks\":2}\n");
}

}  // namespace
}  // namespace game
