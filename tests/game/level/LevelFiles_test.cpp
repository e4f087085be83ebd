// Which levels the build holds a file for, and the walk through the game's own levels: every
// way on from 1-1 (the finish's next level, every entry pipe) reaches only levels that have a
// file, and the walk ends at a level after which nothing follows.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "game/data/WorldId.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapAssetManager.h"

namespace game {
namespace {

MapAssetManager CatalogueOf(std::initializer_list<const char*> worlds) {
    MapAssetManager catalogue;
    for (const char* world : worlds) catalogue.AddTextMap(WorldId::MapName(world) + ".json", "{}");
    return catalogue;
}

TEST(LevelFilesTest, OnlyLevelsOfTheCatalogueInUseExist) {
    const MapAssetManager catalogue = CatalogueOf({"1_1", "1_2", "1_3", "1_4", "11", "12"});
    {
        const LevelFiles::Using use(catalogue);
        EXPECT_TRUE(LevelFiles::Exists("1_4"));
        EXPECT_TRUE(LevelFiles::Exists("12"));
        EXPECT_FALSE(LevelFiles::Exists("2_1"));
        EXPECT_FALSE(LevelFiles::Exists("13"));
        EXPECT_FALSE(LevelFiles::Exists("level1_1")) << "a world id, not a map name";
        EXPECT_EQ(LevelFiles::NextExisting("1_3"), "1_4");
        EXPECT_EQ(LevelFiles::NextExisting("1_4"), std::nullopt) << "2_1 has no file";
        EXPECT_EQ(LevelFiles::FurthestUnlocked("1_1:1_2:2_1:11"), "1_2");
        EXPECT_EQ(LevelFiles::FurthestUnlocked("2_1"), "1_1") << "nothing there: the first level";
    }
    // Without a catalogue every id of the game counts, and 8_4 is the end.
    EXPECT_TRUE(LevelFiles::Exists("2_1"));
    EXPECT_FALSE(LevelFiles::Exists("9_1"));
    EXPECT_EQ(LevelFiles::NextExisting("1_4"), "2_1");
    EXPECT_EQ(LevelFiles::NextExisting("8_4"), std::nullopt);
    EXPECT_EQ(LevelFiles::FurthestUnlocked("1_1:3_2:2_4"), "3_2");
}

// Every map the player can reach from 1-1, following the finish's next level and every
// entry pipe, from the build's own level files.
TEST(LevelFilesTest, TheProgressionFromTheFirstLevelReachesOnlyLevelsThatHaveAFile) {
    MapAssetManager catalogue;
    ASSERT_GE(catalogue.LoadFolder(std::string(QUILLORUN_ASSET_DIR) + "/levels"), 6u);
    const LevelFiles::Using use(catalogue);
    std::set<std::string> reached;
    std::deque<std::string> toVisit{std::string(WorldId::kFirst)};
    std::set<std::string> ends;  // main levels after which no level follows
    while (!toVisit.empty()) {
        const std::string id = toVisit.front();
        toVisit.pop_front();
        if (!reached.insert(id).second) continue;
        ASSERT_TRUE(LevelFiles::Exists(id)) << id << " is reached but has no level file";
        const std::string* text = catalogue.LoadMap(WorldId::MapName(id));
        ASSERT_NE(text, nullptr) << id;
        const LevelReadResult read = LevelFileReader::Read(*text, id);
        ASSERT_TRUE(read.Ok()) << read.problems.Text();
        for (const LevelPipe& pipe : read.level->pipes) {
            if (!pipe.route.isComeIn) continue;
            const std::string destination = LevelProgress::WorldIdOf(pipe.route.level);
            EXPECT_TRUE(LevelFiles::Exists(destination)) << "a pipe of " << id << " leads to " << destination;
            toVisit.push_back(destination);
        }
        if (!WorldId::IsMainLevel(id)) continue;
        if (const auto next = LevelFiles::NextExisting(id)) {
            toVisit.push_back(*next);
        } else {
            ends.insert(id);
        }
    }
    for (const char* world : {"1_1", "1_2", "1_3", "1_4", "11", "12"}) {
        EXPECT_TRUE(reached.count(world)) << world << " is never reached";
    }
    // The content has one end: the last main level, after which the end-of-world panel leads
    // to the world map.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(LevelFiles::NextExisting(*ends.begin()));
}

}  // namespace
}  // namespace game
