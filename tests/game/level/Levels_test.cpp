// The game's own level sketches compile, read and check without a single problem, and their
// pipes pair up.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "game/level/LevelChecker.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelIds.h"
#include "game/level/LevelSketchCompiler.h"

namespace game {
namespace {

std::string ReadSketch(const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "levels" / name;
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct BuiltLevel {
    std::string mapName;
    LevelFile level;
};

BuiltLevel Build(const std::string& sketchName) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(ReadSketch(sketchName), sketchName);
    EXPECT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const std::string fileName = compiled.mapName + ".json";
    const engine::JsonErrors problems = LevelChecker::CheckText(compiled.json, fileName);
    EXPECT_TRUE(problems.Empty()) << problems.Text();
    LevelReadResult read = LevelFileReader::Read(compiled.json, fileName);
    EXPECT_TRUE(read.Ok()) << read.problems.Text();
    return {compiled.mapName, read.level.value_or(LevelFile{})};
}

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
    int enemies = 0;
    for (const LevelIdEntry& entry : LevelIds::MonsterTable()) {
        enemies += CountOf(first.level, first.level.monster, entry.id);
    }
    EXPECT_GE(enemies, 5);

    // Into the bonus room and back, each end matching the other.
    const engine::JsonErrors routes = LevelChecker::CheckRoutes(
        {{first.mapName, "level1_1.json", &first.level}, {bonus.mapName, "level11.json", &bonus.level}});
    EXPECT_TRUE(routes.Empty()) << routes.Text();
    ASSERT_EQ(first.level.pipes.size(), 2u);
    EXPECT_EQ(first.level.pipes[0].routeCode, "toi_level11");
    EXPECT_EQ(first.level.pipes[1].routeCode, "ra_level11");
    ASSERT_EQ(bonus.level.pipes.size(), 2u);
    EXPECT_EQ(bonus.level.pipes[0].routeCode, "ra_level1_1");
    EXPECT_EQ(bonus.level.pipes[1].routeCode, "toi_level1_1");
    EXPECT_TRUE(bonus.level.pipes[1].isHorizontal);
}

}  // namespace
}  // namespace game
