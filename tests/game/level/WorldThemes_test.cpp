// The look of each world: its pair of themes (levels 1 and 3 the first, the others and the
// bonus sub-areas the second), world 1's pair for worlds without art of their own, every
// theme of the table backed by its art, and a level file that names its theme.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/level/LevelFileReader.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/level/TilesetManager.h"
#include "game/level/WorldThemes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// The digit after "level" is the world. With an underscore, the number behind it is the level:
// level3_2 is level 2 of world 3 and takes icecave. Without one the name is a bonus sub-area:
// level21 belongs to world 2 and takes tomb, the second theme of that pair.
TEST(WorldThemesTest, AMapIsDrawnWithTheFirstOrSecondThemeOfItsWorld) {
    struct Case {
        const char* mapName;
        const char* theme;
    };
    for (const Case c : {Case{"level1_1", "overworld"}, Case{"level1_3", "overworld"}, Case{"level1_2", "underground"},
                         Case{"level1_4", "underground"}, Case{"level12", "underground"}, Case{"level2_1", "desert"},
                         Case{"level2_2", "tomb"}, Case{"level2_3", "desert"}, Case{"level2_4", "tomb"},
                         Case{"level21", "tomb"}, Case{"level3_1", "snowfield"}, Case{"level3_2", "icecave"},
                         Case{"level3_3", "snowfield"}, Case{"level3_4", "icecave"}, Case{"level31", "icecave"},
                         Case{"level4_1", "forest"}, Case{"level4_2", "woodfort"}, Case{"level4_3", "forest"},
                         Case{"level4_4", "woodfort"}, Case{"level41", "woodfort"}, Case{"level42", "woodfort"},
                         Case{"level5_1", "beach"}, Case{"level5_2", "seacave"}, Case{"level5_3", "beach"},
                         Case{"level5_4", "seacave"}, Case{"level51", "seacave"},
                         Case{"level6_1", "volcano"}, Case{"level6_2", "lavacave"}, Case{"level6_3", "volcano"},
                         Case{"level6_4", "lavacave"}, Case{"level61", "lavacave"}, Case{"level7_1", "sky"},
                         Case{"level7_2", "airship"}, Case{"level7_3", "sky"}, Case{"level7_4", "airship"},
                         Case{"level71", "airship"},
                         Case{"level8_1", "ruins"},     Case{"level8_2", "dungeon"},  Case{"level8_3", "ruins"},
                         Case{"level8_4", "dungeon"},   Case{"level81", "dungeon"}}) {
        EXPECT_EQ(WorldThemes::ThemeOf(c.mapName), c.theme) << c.mapName;
    }
    // The rows above hold only while each of the eight worlds has a pair of its own. A world that
    // answers false here falls under the next test, which expects world 1's pair for it.
    ASSERT_TRUE(WorldThemes::HasOwnThemes(1));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(2));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(3));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(4));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(5));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(6));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(7));
    ASSERT_TRUE(WorldThemes::HasOwnThemes(8));
    // The first digit alone counts, so level52 is world 5 and not 52. A world outside the table
    // gives no value instead of the fallback world, so a caller has to test the result before
    // using it.
    EXPECT_EQ(WorldThemes::WorldOf("level3_2"), 3);
    EXPECT_EQ(WorldThemes::WorldOf("level52"), 5);
    EXPECT_EQ(WorldThemes::WorldOf("level9_9"), std::nullopt);
}

// Worlds whose art is still to be made are drawn with world 1's pair, by the same rule.
TEST(WorldThemesTest, AWorldWithoutArtOfItsOwnUsesWorldOnesPair) {
    for (int world = 2; world <= 8; ++world) {
        if (WorldThemes::HasOwnThemes(world)) continue;
        const WorldThemePair& pair = WorldThemes::For(world);
        EXPECT_EQ(pair.world, WorldThemes::kFallbackWorld) << world;
        // For world 5 the three names built from here on would be level5_1, level5_4 and level51:
        // a first-theme level, a second-theme level and a bonus sub-area.
        const std::string main = "level" + std::to_string(world) + "_";
        EXPECT_EQ(WorldThemes::ThemeOf(main + "1"), pair.first) << world;
        EXPECT_EQ(WorldThemes::ThemeOf(main + "4"), pair.second) << world;
        EXPECT_EQ(WorldThemes::ThemeOf("level" + std::to_string(world) + "1"), pair.second) << world;
    }
}

// A row of the table is only as good as its art: 16 tiles, two backgrounds and the music.
TEST(WorldThemesTest, EveryThemeOfTheTableHasItsTilesBackgroundsAndMusic) {
    // The art is looked up in the source tree, as one .svg or .sound file per name, so a missing
    // piece is reported by its own name.
    const std::filesystem::path assets = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets";
    const MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    for (const std::string_view name : WorldThemes::AllThemes()) {
        const TilesetManager* theme = catalogue.FindTheme(name);
        ASSERT_NE(theme, nullptr) << name;
        ASSERT_EQ(theme->listSprite.size(), static_cast<std::size_t>(TilesetManager::kTilesPerTheme));
        for (const std::string& sprite : theme->listSprite) {
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / "art" / (sprite + ".svg"))) << sprite;
        }
        for (const std::string& background : {theme->bg1, theme->bg2}) {
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / "art" / (background + ".svg"))) << background;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / "sound" / (theme->music + ".sound"))) << theme->music;
    }
}

constexpr const char* kNamedTheme = R"(
[level]
name = level1_1
theme = underground
[map]
....
####
[items]
S...
....
)";

// A sketch may name its theme; the file carries it, the builder and `level render` draw it.
TEST(WorldThemesTest, ASketchThatNamesItsThemeIsBuiltWithIt) {
    // The theme is followed along the whole path: sketch to JSON, JSON to a read level, level into
    // the loader. The first two results are asserted because the next stage uses them.
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(kNamedTheme, "named.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level1_1.json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();
    EXPECT_EQ(read.level->theme, "underground");

    engine::Engine engine;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    const LevelStage stage(engine, catalogue);
    const engine::ScopedLogCapture quiet;
    // Loading under the name level1_1 sets the two rules against each other: the name says
    // overworld, the file says underground, and the file has to win for both tiles and music.
    ASSERT_TRUE(stage.mapLoader().LoadMap("level1_1", *read.level));
    ASSERT_NE(stage.mapLoader().tilesetManager, nullptr);
    EXPECT_EQ(stage.mapLoader().tilesetManager->name, "underground");
    EXPECT_EQ(stage.mapLoader().music, "underground");

    // Without the line the same map keeps its world's rule; the file has no theme property.
    std::string plain = kNamedTheme;
    // The newline goes with the line, so no blank line is left behind. If the spelling in
    // kNamedTheme changed, find would give npos and erase would throw std::out_of_range.
    plain.erase(plain.find("theme = underground\n"), std::string("theme = underground\n").size());
    const SketchCompileResult unnamed = LevelSketchCompiler::Compile(plain, "plain.txt");
    ASSERT_TRUE(unnamed.Ok()) << unnamed.problems.Text();
    EXPECT_EQ(unnamed.json.find("\"properties\""), std::string::npos);
    EXPECT_EQ(LevelFileReader::Read(unnamed.json, "level1_1.json").level->theme, "");
}

TEST(WorldThemesTest, AnUnknownThemeIsAnErrorWithItsPlace) {
    std::string sketch = kNamedTheme;
    sketch.replace(sketch.find("underground"), std::string("underground").size(), "moon");
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "moon.txt");
    EXPECT_FALSE(compiled.Ok());
    // The known names come in world order, the first theme of a world before its second. A theme
    // added, renamed or moved in the table changes this message, so the text here has to follow.
    EXPECT_NE(compiled.problems.Text().find(
                  "moon.txt:4: \"moon\" is not a tile theme; known: overworld, underground, desert, tomb, "
                  "snowfield, icecave, forest, woodfort, beach, seacave, volcano, lavacave, sky, airship, ruins, dungeon"),
              std::string::npos)
        << compiled.problems.Text();

    // A level file can name a theme without coming from a sketch, so the reader checks the name
    // too. Its place is a path into the JSON: properties[0].value is the value of the first
    // property.
    const std::string file =
        R"({"width": 1, "height": 1, "layers": [], "properties": [{"name": "theme", "value": "moon"}]})";
    const LevelReadResult read = LevelFileReader::Read(file, "moon.json");
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.problems.Text().find("moon.json: properties[0].value: \"moon\" is not a tile theme"),
              std::string::npos)
        << read.problems.Text();
}

}  // namespace
}  // namespace game
