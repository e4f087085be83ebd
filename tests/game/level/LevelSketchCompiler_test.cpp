// Compiling sketches: what the game reads back from the compiled file, the keys the Tiled
// editor needs, and every mistake in a sketch reported with its line.
#include "game/level/LevelSketchCompiler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "game/level/LevelFileReader.h"
#include "platform/json/JsonDocument.h"

namespace game {
namespace {

// Tolerance for positions in world units, where a cell is 0.56 wide: far below a cell, yet wide
// enough to absorb float rounding.
constexpr float kEps = 1e-4f;

// 8 x 4: ground with a gap, a platform, a pipe, a coin box, a coin, the start and an enemy.
constexpr const char* kSketch = R"(; a small test map
[level]
name = level2_1

[map]
....===. ; a platform
.....PP.
###..PP#
########

[items]
..?.....
.S.o....
........
........

[monsters]
........
........
....m...
........

[pipes]
5 0 2 3 toi_level21 horizontal
0 0 1 1 ra_level21

[colliders]
0,0 1,0.5 0.5,1
)";

// Runs the sketch through the compiler and then through the game's own reader, so the expectations
// hold for the level as the game loads it, not for the JSON text. The checks go from grids to
// colliders to pipes.
TEST(LevelSketchCompiler, TheGameReadsBackWhatTheSketchShows) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "sketch.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    EXPECT_EQ(compiled.mapName, "level2_1");
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level2_1.json");
    ASSERT_TRUE(read.Ok()) << read.problems.Text();
    const LevelFile& level = *read.level;
    EXPECT_EQ(level.width, 8);
    EXPECT_EQ(level.height, 4);
    // The same sketch character yields different tiles depending on its neighbours. The platform's
    // three '=' become 11, 12, 13 for left end, middle and right end. In row 2 the last '#' before
    // the gap is 3, and the lone one right of the pipe is 1. In row 3 a cell with ground above it
    // is 5, a cell below the gap or the pipe is 2, and column 2, under the edge of the ground, is
    // 16.
    EXPECT_EQ(level.map->data, (std::vector<int>{0, 0, 0,  0, 11, 12, 13, 0,  //
                                                 0, 0, 0,  0, 0,  21, 23, 0,  //  a side pipe's mouth
                                                 2, 2, 3,  0, 0,  22, 24, 1,  //  and tube
                                                 5, 5, 16, 2, 2,  2,  2,  5}));
    // ValueAt takes the column first and the row second, both from zero: '?' stands third in the
    // first item row, hence (2, 0).
    EXPECT_EQ(level.ValueAt(level.item, 2, 0), 7);
    EXPECT_EQ(level.ValueAt(level.item, 1, 1), 45);
    EXPECT_EQ(level.ValueAt(level.item, 3, 1), 26);
    EXPECT_EQ(level.ValueAt(level.monster, 4, 2), 19);
    // A sketch without a background grid leaves that layer absent; it is not filled with zeros.
    EXPECT_FALSE(level.bg);

    // Solid cells as rectangles (in rows from the top), then the extra outline.
    ASSERT_EQ(level.colliders.size(), 6u);
    // The platform covers columns 4 to 6 of row 0, so its corners run from x = 4 * 0.56 = 2.24 to
    // 7 * 0.56 = 3.92. Point 0 is the top left corner and point 2 the opposite one, with y
    // negative because rows count downwards while world y points up.
    const std::vector<engine::Vector2>& platform = level.colliders[0].points;
    ASSERT_EQ(platform.size(), 4u);
    EXPECT_NEAR(platform[0].x, 4 * 0.56f, kEps);
    EXPECT_NEAR(platform[0].y, 0.0f, kEps);
    EXPECT_NEAR(platform[2].x, 7 * 0.56f, kEps);
    EXPECT_NEAR(platform[2].y, -0.56f, kEps);
    // Index 5 is the hand-drawn outline, after five rectangles made from solid cells. Its corners
    // are given in cells and may be fractions: 1,0.5 becomes x = 0.56 and y = -0.28.
    const std::vector<engine::Vector2>& outline = level.colliders[5].points;
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_NEAR(outline[1].x, 0.56f, kEps);
    EXPECT_NEAR(outline[1].y, -0.28f, kEps);

    // The route code's prefix sets the direction: toi_ gives isComeIn true, ra_ gives false, and
    // the rest is the level's name. The first pipe starts at column 5, row 0 and measures 2 x 3
    // cells, so its centre lies at column 5 + 1 = 6 and row 0 + 1.5, which is (3.36, -0.84). Only
    // the line ending in "horizontal" sets isHorizontal.
    ASSERT_EQ(level.pipes.size(), 2u);
    EXPECT_TRUE(level.pipes[0].route.isComeIn);
    EXPECT_EQ(level.pipes[0].route.level, "level21");
    EXPECT_TRUE(level.pipes[0].isHorizontal);
    EXPECT_NEAR(level.pipes[0].center.x, 6 * 0.56f, kEps);
    EXPECT_NEAR(level.pipes[0].center.y, -1.5f * 0.56f, kEps);
    EXPECT_NEAR(level.pipes[0].size.y, 3 * 0.56f, kEps);
    EXPECT_FALSE(level.pipes[1].route.isComeIn);
    EXPECT_EQ(level.pipes[1].route.level, "level21");
    EXPECT_FALSE(level.pipes[1].isHorizontal);
}

// Looks at the raw JSON, since these are keys for the editor. The value handed to each As call
// differs from the expected one, such as true for "infinite" or 0 for "tilewidth", so a result
// that merely echoes it fails the test.
TEST(LevelSketchCompiler, WritesWhatTheTiledEditorNeeds) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(kSketch, "sketch.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const auto parsed = engine::JsonDocument::Parse(compiled.json, "level2_1.json");
    ASSERT_TRUE(parsed.Ok());
    const engine::JsonValue root = parsed.Document().Root();
    EXPECT_EQ(root.Get("type").AsString(""), "map");
    EXPECT_EQ(root.Get("version").AsString(""), "1.8");
    EXPECT_EQ(root.Get("orientation").AsString(""), "orthogonal");
    EXPECT_EQ(root.Get("renderorder").AsString(""), "right-down");
    EXPECT_EQ(root.Get("tilewidth").AsInt(0), 56);
    EXPECT_EQ(root.Get("tileheight").AsInt(0), 56);
    EXPECT_FALSE(root.Get("infinite").AsBool(true));

    // Sets drop duplicates, so comparing their sizes with the known totals proves that the ids are
    // unique.
    std::set<int> layerIds;
    std::set<int> objectIds;
    std::vector<std::string> layers;
    for (const engine::JsonValue& layer : root.Get("layers").Elements()) {
        layerIds.insert(layer.Get("id").AsInt(0));
        layers.push_back(layer.Get("name").AsString("") + ":" + layer.Get("type").AsString(""));
        for (const engine::JsonValue& object : layer.Get("objects").Elements()) {
            objectIds.insert(object.Get("id").AsInt(0));
        }
    }
    // The order matters as well as the names: the pipe check below reaches its layer by index 4.
    EXPECT_EQ(layers, (std::vector<std::string>{"Map:tilelayer", "Item:tilelayer", "Monster:tilelayer",
                                                "Collider:objectgroup", "Chui ong:objectgroup"}));
    EXPECT_EQ(layerIds.size(), 5u);
    EXPECT_GT(root.Get("nextlayerid").AsInt(0), *layerIds.rbegin());
    // Six colliders and two pipes make eight. Both object layers share one id sequence, so
    // numbering that restarted in the second layer would give a smaller set.
    EXPECT_EQ(objectIds.size(), 8u);
    // The set is ordered, so rbegin is the largest id in use; the next free id has to lie above
    // it.
    EXPECT_GT(root.Get("nextobjectid").AsInt(0), *objectIds.rbegin());

    // Level 1 of a world: its first theme's tiles (world 2's desert), each a picture of the art folder.
    const engine::JsonValue tileset = root.Get("tilesets")[0];
    EXPECT_EQ(tileset.Get("firstgid").AsInt(0), 1);
    EXPECT_EQ(tileset.Get("name").AsString(""), "desert");
    EXPECT_EQ(tileset.Get("tilecount").AsInt(0), 24);
    // Image paths in the file are relative to the folder of the levels, so joining them to it must
    // lead to a real picture.
    const std::filesystem::path levels = std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "levels";
    for (const engine::JsonValue& tile : tileset.Get("tiles").Elements()) {
        EXPECT_TRUE(std::filesystem::exists(levels / tile.Get("image").AsString(""))) << tile.Get("image").AsString("");
    }
    const engine::JsonValue objects = root.Get("tilesets")[1];
    // The second tileset starts right after the first: 1 + 24 = 25. A gap or an overlap would make
    // the same id point to another picture.
    EXPECT_EQ(objects.Get("firstgid").AsInt(0), 25);
    // The last id covered is firstgid + tilecount - 1, so a sum of 64 is just enough for id 63.
    EXPECT_GE(objects.Get("firstgid").AsInt(0) + objects.Get("tilecount").AsInt(0), 64);  // every id the game places
    // Layer 4 holds the pipes in the order of the sketch, so object 0 is the horizontal one.
    const engine::JsonValue pipe = root.Get("layers")[4].Get("objects")[0];
    EXPECT_EQ(pipe.Get("properties")[1].Get("name").AsString(""), "Ngang");
    EXPECT_EQ(pipe.Get("properties")[1].Get("type").AsString(""), "string");
}

// With no [level] section the name is the file name without folder and extension. The start cell
// sits in row 0 above the single ground cell, which is enough for a sketch to compile.
TEST(LevelSketchCompiler, TheMapNameComesFromTheFileWhenTheSketchHasNone) {
    const SketchCompileResult compiled =
        LevelSketchCompiler::Compile("[map]\n.\n#\n[items]\nS\n.\n", "assets/levels/level12.txt");
    EXPECT_TRUE(compiled.Ok()) << compiled.problems.Text();
    EXPECT_EQ(compiled.mapName, "level12");
    // The quotes are part of the search, so the theme must appear as a whole JSON string and not
    // as a piece of an image path.
    EXPECT_NE(compiled.json.find("\"underground\""), std::string::npos);  // bonus areas use the second theme
}

// Each sketch must fail, give no JSON and name its mistake in the problem text.
TEST(LevelSketchCompiler, ReportsEveryMistakeWithItsLine) {
    struct Case {
        const char* what;
        const char* sketch;
        std::vector<const char*> expectedParts;
    };
    // For clashes between two grids the position is that of the item or enemy, not of the ground
    // beneath it: the coin in the ground is reported at 6:2, inside [items].
    const Case cases[] = {
        {"no map", "[level]\nname = level1_1\n", {"s.txt: ", "no [map]"}},
        {"unknown map character", "[map]\n..\n.Q\n", {"s.txt:3:2:", "'Q'", "[map]"}},
        {"an item character in the map", "[map]\n.o\n", {"s.txt:2:2:", "'o'"}},
        {"unknown item character", "[map]\n...\n[items]\n..#\n", {"s.txt:4:3:", "'#'", "[items]"}},
        {"ragged row", "[map]\n....\n...\n", {"s.txt:3:", "3 cells", "4"}},
        {"short grid", "[map]\n..\n..\n[monsters]\n..\n", {"s.txt:5:", "[monsters] has 1 rows", "2"}},
        {"second map grid", "[map]\n..\n[map]\n..\n", {"s.txt:3:", "a second [map]"}},
        {"unknown section", "[map]\n.\n[enemies]\n", {"s.txt:3:", "unknown section [enemies]"}},
        {"text before a section", "hello\n[map]\n.\n", {"s.txt:1:", "before the first"}},
        {"bad level key", "[level]\ntheme = dark\n[map]\n.\n", {"s.txt:2:", "name ="}},
        {"bad map name", "[level]\nname = ../x\n[map]\n.\n", {"s.txt", "\"../x\"", "world id"}},
        {"bad pipe numbers", "[map]\n..\n[pipes]\n0 0 0 1 toi_level11\n", {"s.txt:4:", "width", "at least 1"}},
        {"pipe line too short", "[map]\n..\n[pipes]\n0 0 1 toi_level11\n", {"s.txt:4:", "<column> <row>"}},
        {"pipe flag misspelt", "[map]\n..\n[pipes]\n0 0 1 1 toi_level11 sideways\n", {"s.txt:4:", "horizontal"}},
        {"pipe past the map", "[map]\n..\n[pipes]\n1 0 2 1 toi_level11\n", {"s.txt:4:", "past the map"}},
        {"outline too small", "[map]\n..\n[colliders]\n0,0 1,1\n", {"s.txt:4:", "3 corners"}},
        {"outline corner broken", "[map]\n..\n[colliders]\n0,0 1;1 2,2\n", {"s.txt:4:", "corner"}},
        {"legend for no grid", "[legend]\nsky a 3\n[map]\n.\n", {"s.txt:2:", "unknown grid"}},
        {"legend with the empty mark", "[legend]\nmap . 3\n[map]\n.\n", {"s.txt:2:", "usable character"}},
        {"legend value not a number", "[legend]\nmap k ten\n[map]\n.\n", {"s.txt:2:", "positive integer"}},
        {"solid item", "[legend]\nitems z 40 solid\n[map]\n.\n", {"s.txt:2:", "solid"}},
        {"coin in the ground", "[map]\n..\n##\n[items]\n..\n.o\n", {"s.txt:6:2:", "'o'", "solid cell"}},
        {"enemy in a block", "[map]\nX\n[monsters]\nm\n", {"s.txt:4:1:", "'m'", "solid cell"}},
    };
    // Uses EXPECT throughout, so one failing case does not hide the ones after it; the label tells
    // which case it was.
    for (const Case& c : cases) {
        const SketchCompileResult compiled =
            LevelSketchCompiler::Compile(c.sketch, std::string("s.txt"), SketchOptions{});
        EXPECT_FALSE(compiled.Ok()) << c.what;
        // A failed compile must leave no partial file text that a caller could write out.
        EXPECT_TRUE(compiled.json.empty()) << c.what;
        const std::string text = compiled.problems.Text();
        for (const char* part : c.expectedParts) {
            EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << text;
        }
    }
}

// The legend adds 'k' as a new map character and redefines 'm', which stands for 19 by default, as
// 21.
TEST(LevelSketchCompiler, ACustomLegendEntryIsUsed) {
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(
        "[level]\nname = level1_1\n[legend]\nmap k 7 solid\nmonsters m 21\n[map]\nk.\n[monsters]\n.m\n", "s.txt");
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    const LevelReadResult read = LevelFileReader::Read(compiled.json, "level1_1.json");
    ASSERT_TRUE(read.Ok());
    // A legend tile keeps its exact number; it is not swapped for an edge piece as '#' is.
    EXPECT_EQ(read.level->map->data, (std::vector<int>{7, 0}));
    EXPECT_EQ(read.level->monster->data, (std::vector<int>{0, 21}));
    // The word "solid" is what gives 'k' its collider; the empty cell beside it adds none.
    ASSERT_EQ(read.level->colliders.size(), 1u);
}

}  // namespace
}  // namespace game
