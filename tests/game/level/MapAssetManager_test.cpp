// The level catalogue: finding a map's text by name and choosing its tile theme.
#include "game/level/MapAssetManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace game {
namespace {

// The ending is dropped when a map is added, even when doubled, but not when one is looked up:
// "level1_2.json.json" is found as "level1_2", while asking for "level1_1.json" finds nothing. The
// lookup matches case and whole names, so "level1_" is no prefix search.
TEST(MapAssetManager, FindsALevelByItsNameWithoutJsonSuffix) {
    MapAssetManager catalogue;
    EXPECT_TRUE(catalogue.AddTextMap("level1_1.json", "one"));
    EXPECT_TRUE(catalogue.AddTextMap("level11", "bonus"));
    EXPECT_TRUE(catalogue.AddTextMap("level1_2.json.json", "two"));
    struct Case {
        const char* mapName;
        const char* expected;  // null: not in the catalogue
    };
    const Case cases[] = {
        {"level1_1", "one"},   {"level11", "bonus"}, {"level1_2", "two"},   {"level1_1.json", nullptr},
        {"Level1_1", nullptr}, {"level1_", nullptr}, {"level1_3", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::string* text = catalogue.LoadMap(c.mapName);
        if (c.expected == nullptr) {
            EXPECT_EQ(text, nullptr) << c.mapName;
        } else {
            // ASSERT stops the test here, because the next line dereferences the pointer.
            ASSERT_NE(text, nullptr) << c.mapName;
            EXPECT_EQ(*text, c.expected);
        }
    }
}

// Duplicates are judged by the name without its ending, so "level1_1" and "level1_1.json" collide.
// The first text stays, and the log names the refused asset.
TEST(MapAssetManager, RefusesASecondAssetForTheSameMap) {
    MapAssetManager catalogue;
    EXPECT_TRUE(catalogue.AddTextMap("level1_1", "first"));
    // Declared after the accepted add and before the refused one, so that it captures the
    // refusal's message.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(catalogue.AddTextMap("level1_1.json", "second"));
    EXPECT_TRUE(log.Contains("level1_1.json"));
    EXPECT_EQ(catalogue.textMaps().size(), 1u);
    EXPECT_EQ(*catalogue.LoadMap("level1_1"), "first");
}

// The first lookup misses on purpose: whatever a lookup remembers must not hide a map added later.
TEST(MapAssetManager, AMapAddedAfterALookupIsFound) {
    MapAssetManager catalogue;
    EXPECT_EQ(catalogue.LoadMap("level2_1"), nullptr);
    catalogue.AddTextMap("level2_1.json", "late");
    ASSERT_NE(catalogue.LoadMap("level2_1"), nullptr);
}

// The number after the first underscore decides: "level2_1_4" gives 0 because of its 1, where the
// 4 would give 1. Names without such a number, like "level1_x" or "level11", fall to the second
// theme.
TEST(MapAssetManager, LevelsOneAndThreeUseTheFirstThemeAndAllOthersTheSecond) {
    struct Case {
        const char* mapName;
        std::size_t theme;
    };
    const Case cases[] = {
        {"level1_1", 0}, {"level1_3", 0}, {"level1_2", 1}, {"level1_4", 1}, {"level12", 1},
        {"level11", 1},  {"level1_x", 1}, {"level1_", 1},  {"level", 1},    {"", 1},        {"level2_1_4", 0},
    };
    const MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    for (const Case& c : cases) {
        EXPECT_EQ(MapAssetManager::ThemeIndexFor(c.mapName), c.theme) << c.mapName;
        // Compares addresses, so the result must be the catalogue's own entry and not a copy.
        // "level2_1_4" is not taken for a level of world 2: it gets slot 0, the overworld.
        EXPECT_EQ(catalogue.GetTileSetManager(c.mapName), &catalogue.tileMapManager[c.theme]) << c.mapName;
    }
    EXPECT_EQ(catalogue.GetTileSetManager("level1_1")->music, "overworld");
    EXPECT_EQ(catalogue.GetTileSetManager("level12")->music, "underground");
    // Another world's levels take the first or second theme of that world's own pair.
    EXPECT_EQ(MapAssetManager::ThemeIndexFor("level8_3"), 0u);
    // The index counts within a world's pair, not within the whole list: 1 means dungeon for world
    // 8 but underground for world 1.
    EXPECT_EQ(MapAssetManager::ThemeIndexFor("level8_4"), 1u);
    EXPECT_EQ(catalogue.GetTileSetManager("level8_3")->music, "ruins");
    EXPECT_EQ(catalogue.GetTileSetManager("level8_4")->music, "dungeon");
}

// With a single theme in the list, index 0 still works, while index 1 lies past the end and must
// give null plus a log entry naming the map.
TEST(MapAssetManager, AMissingThemeIsReportedNotAccessed) {
    MapAssetManager catalogue;
    catalogue.tileMapManager = {TilesetManager::ForTheme("overworld")};
    engine::ScopedLogCapture log;
    EXPECT_NE(catalogue.GetTileSetManager("level1_1"), nullptr);
    EXPECT_EQ(catalogue.GetTileSetManager("level1_2"), nullptr);
    EXPECT_TRUE(log.Contains("level1_2"));
}

TEST(MapAssetManager, ThemesNameTheirArtAndMusic) {
    const TilesetManager underground = TilesetManager::ForTheme("underground");
    EXPECT_EQ(underground.bg1, "backgrounds/underground/far");
    EXPECT_EQ(underground.bg2, "backgrounds/underground/near");
    EXPECT_EQ(underground.music, "underground");
    ASSERT_EQ(underground.listSprite.size(), 24u);
    EXPECT_EQ(underground.listSprite.front(), "tiles/underground/tile01");
    EXPECT_EQ(underground.listSprite.back(), "tiles/underground/tile24");
    // Tile ids count from 1 and 0 means an empty cell, so id 1 is the front of the list and id 24
    // the back. Ids outside 1 to 24 give null.
    EXPECT_EQ(underground.SpriteFor(0), nullptr);
    EXPECT_EQ(underground.SpriteFor(-3), nullptr);
    EXPECT_EQ(*underground.SpriteFor(1), "tiles/underground/tile01");
    EXPECT_EQ(underground.SpriteFor(25), nullptr);
    EXPECT_EQ(*underground.SpriteFor(17), "tiles/underground/tile17") << "the pipe pieces";
}

TEST(MapAssetManager, LoadsTheJsonFilesOfAFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillorun_catalogue_test";
    // Clears what an interrupted earlier run may have left, which would change the counts below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the folder is read.
    std::ofstream(folder / "level1_2.json") << "two";
    std::ofstream(folder / "level1_1.json") << "one";
    std::ofstream(folder / "notes.txt") << "not a level";
    MapAssetManager catalogue;
    EXPECT_EQ(catalogue.LoadFolder(folder), 2u);
    ASSERT_EQ(catalogue.textMaps().size(), 2u);
    // Level1_2 was written first, yet level1_1 comes first: the order follows the names. The
    // stored name keeps its ending.
    EXPECT_EQ(catalogue.textMaps()[0].name, "level1_1.json");
    EXPECT_EQ(*catalogue.LoadMap("level1_2"), "two");
    std::filesystem::remove_all(folder);

    engine::ScopedLogCapture log;
    // The folder is gone by now; loading it must report zero maps and log the path, not throw.
    EXPECT_EQ(catalogue.LoadFolder(folder), 0u);
    EXPECT_TRUE(log.Contains("quillorun_catalogue_test"));
}

}  // namespace
}  // namespace game
