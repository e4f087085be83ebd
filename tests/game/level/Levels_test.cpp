// The game's own level sketches compile, read and check without a single problem, and their
// pipes pair up.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>
#include <vector>

#include "game/level/LevelChecker.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelSketchCompiler.h"

namespace game {
namespace {

// The path starts at a source directory compiled in as a macro, so the test does not depend on the
// folder it runs from. A file that cannot be opened is recorded as a failure but does not end the
// test: the function then returns empty text, and Build carries on with that.
std::string ReadSketch(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "levels" / name;
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Holds the level by value. The route checks are handed pointers into it, so a BuiltLevel has to
// stay alive until CheckRoutes has returned.
struct BuiltLevel {
    std::string mapName;
    LevelFile level;
};

// Takes a sketch through the whole chain: compile to JSON, check that JSON, read it back as a
// level. The steps use EXPECT because ASSERT cannot stand in a function that returns a value, so a
// failed step is reported and the later ones still run on whatever it left.
BuiltLevel Build(const std::string& sketchName) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(ReadSketch(sketchName), sketchName);
    EXPECT_TRUE(compiled.Ok()) << compiled.problems.Text();
    // The file name comes from the compiled map name, not from the sketch's: a map called level1_1
    // is checked and read as level1_1.json.
    const std::string fileName = compiled.mapName + ".json";
    const engine::JsonErrors problems = LevelChecker::CheckText(compiled.json, fileName);
    EXPECT_TRUE(problems.Empty()) << problems.Text();
    LevelReadResult read = LevelFileReader::Read(compiled.json, fileName);
    EXPECT_TRUE(read.Ok()) << read.problems.Text();
    // A failed read has been reported by now. The default level stands in for it, so that the
    // caller's checks can go on without reaching into an empty optional.
    return {compiled.mapName, read.level.value_or(LevelFile{})};
}

// Scans the grid as wide and high as the level says, not as the layer says. ValueAt takes the
// column before the row, so swapping them would go wrong on these maps, which are far wider than
// high.
int CountOf(const LevelFile& level, const std::optional<LevelGridLayer>& layer, int id) {
    int count = 0;
    for (int r = 0; r < level.height; ++r) {
        for (int c = 0; c < level.width; ++c) count += level.ValueAt(layer, c, r) == id ? 1 : 0;
    }
    return count;
}

TEST(Levels, TheFirstLevelAndItsBonusRoomAreReadyToPlay) {
    const BuiltLevel first = Build("level1_1.txt");
    const BuiltLevel bonus = Build("level11.txt");
    EXPECT_EQ(first.mapName, "level1_1");
    EXPECT_EQ(bonus.mapName, "level11");
    EXPECT_EQ(first.level.width, 200);
    EXPECT_EQ(first.level.height, 21);
    EXPECT_EQ(bonus.level.height, 21);

    EXPECT_EQ(CountOf(first.level, first.level.item, LevelIds::kPlayerStart), 1);
    EXPECT_EQ(CountOf(first.level, first.level.item, LevelIds::kFinishPoint), 1);
    EXPECT_GE(CountOf(first.level, first.level.item, 7), 3);    // coin boxes
    EXPECT_GE(CountOf(first.level, first.level.item, 5), 4);    // bricks
    EXPECT_GE(CountOf(first.level, first.level.item, 26), 10);  // coins
    EXPECT_GE(CountOf(bonus.level, bonus.level.item, 26), 20);
    // One full scan per table entry, added up, so kinds may mix: two of one enemy and three of
    // another meet the minimum of five.
    int enemies = 0;
    for (const LevelIdEntry& entry : LevelIds::MonsterTable()) {
        enemies += CountOf(first.level, first.level.monster, entry.id);
    }
    EXPECT_GE(enemies, 5);

    // Into the bonus room and back, each end matching the other.
    const engine::JsonErrors routes = LevelChecker::CheckRoutes(
        {{first.mapName, "level1_1.json", &first.level}, {bonus.mapName, "level11.json", &bonus.level}});
    EXPECT_TRUE(routes.Empty()) << routes.Text();
    // ASSERT, since the next lines index both pipes and must not run on a shorter list.
    ASSERT_EQ(first.level.pipes.size(), 2u);
    // A code names the map at the other end. Going in, toi_level11 here pairs with ra_level1_1 in
    // the bonus room; coming back, toi_level1_1 there pairs with ra_level11 here. Pipe order in
    // the list matters too, as the checks go by index.
    EXPECT_EQ(first.level.pipes[0].routeCode, "toi_level11");
    EXPECT_EQ(first.level.pipes[1].routeCode, "ra_level11");
    ASSERT_EQ(bonus.level.pipes.size(), 2u);
    EXPECT_EQ(bonus.level.pipes[0].routeCode, "ra_level1_1");
    EXPECT_EQ(bonus.level.pipes[1].routeCode, "toi_level1_1");
    EXPECT_TRUE(bonus.level.pipes[1].isHorizontal);
}


// What each level of world 1 brings in, on top of being the right size with one start cell
// and one way to finish (the flag's finish point, or the castle key).
TEST(Levels, EveryMainLevelOfWorldOneIsSizedAndBringsItsOwnThings) {
    struct Case {
        std::string sketch;
        int finishId;                               // 31 finish point, 62 key
        std::vector<std::pair<int, int>> items;     // id, at least this many
        std::vector<std::pair<int, int>> monsters;  // id, at least this many
    };
    const Case cases[] = {
        {"level1_1.txt", 31, {{7, 3}, {38, 1}, {26, 10}}, {{19, 4}}},
        {"level1_2.txt", 31, {{46, 1}, {36, 2}, {26, 20}}, {{27, 3}, {20, 1}, {19, 4}}},
        // The floor cannon is met here, with the springs, lifts and gaps.
        {"level1_3.txt", 31, {{32, 3}, {24, 2}, {33, 2}, {50, 1}, {26, 20}}, {{19, 4}, {27, 1}}},
        // The cannon on a pillar stays in the castle.
        {"level1_4.txt", 62, {{58, 2}, {33, 1}, {34, 4}, {40, 1}}, {{57, 1}}},
    };
    for (const Case& c : cases) {
        const BuiltLevel built = Build(c.sketch);
        EXPECT_GE(built.level.width, 150) << c.sketch;
        EXPECT_LE(built.level.width, 260) << c.sketch;
        EXPECT_EQ(built.level.height, 21) << c.sketch;
        EXPECT_EQ(CountOf(built.level, built.level.item, LevelIds::kPlayerStart), 1) << c.sketch;
        EXPECT_EQ(CountOf(built.level, built.level.item, c.finishId), 1) << c.sketch;
        for (const auto& [id, least] : c.items) {
            EXPECT_GE(CountOf(built.level, built.level.item, id), least) << c.sketch << " item " << id;
        }
        for (const auto& [id, least] : c.monsters) {
            EXPECT_GE(CountOf(built.level, built.level.monster, id), least) << c.sketch << " enemy " << id;
        }
    }
}

// One thing at a time: the first level has walkers and at most one tortoise, and nothing of
// the later levels (lifts, springs, cannons, hazards).
TEST(Levels, LevelOneOneTeachesTheWalkerOnly) {
    const BuiltLevel first = Build("level1_1.txt");
    EXPECT_LE(CountOf(first.level, first.level.monster, 27), 1);
    for (const int later : {20, 21, 14, 57, 63}) EXPECT_EQ(CountOf(first.level, first.level.monster, later), 0) << later;
    for (const int later : {24, 32, 33, 34, 58}) EXPECT_EQ(CountOf(first.level, first.level.item, later), 0) << later;
}

// The same round trip as for the first level and its bonus room, here for level1_2 and level12.
// Both levels are built first because the route check needs the two ends together.
TEST(Levels, LevelOneTwoLeadsIntoBonusRoomTwelveAndBack) {
    const BuiltLevel level = Build("level1_2.txt");
    const BuiltLevel bonus = Build("level12.txt");
    EXPECT_EQ(bonus.mapName, "level12");
    EXPECT_GE(CountOf(bonus.level, bonus.level.item, 26), 20);
    // The entries point at the levels held by the two locals above, and the names given are the
    // JSON ones, not those of the sketches.
    const engine::JsonErrors routes = LevelChecker::CheckRoutes(
        {{level.mapName, "level1_2.json", &level.level}, {bonus.mapName, "level12.json", &bonus.level}});
    EXPECT_TRUE(routes.Empty()) << routes.Text();
    ASSERT_EQ(level.level.pipes.size(), 2u);
    EXPECT_EQ(level.level.pipes[0].routeCode, "toi_level12");
    EXPECT_EQ(level.level.pipes[1].routeCode, "ra_level12");
    ASSERT_EQ(bonus.level.pipes.size(), 2u);
    EXPECT_EQ(bonus.level.pipes[0].routeCode, "ra_level1_2");
    EXPECT_EQ(bonus.level.pipes[1].routeCode, "toi_level1_2");
    EXPECT_TRUE(bonus.level.pipes[1].isHorizontal);
}

}  // namespace
}  // namespace game
