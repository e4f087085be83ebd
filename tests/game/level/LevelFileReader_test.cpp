// Reading level files: units and axes, which layers count, pipes and their roles, and every
// kind of broken file reported with its place instead of a crash.
#include "game/level/LevelFileReader.h"

#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

// In world units, where one pixel is 0.01, so this is a thousandth of a pixel and leaves room for
// float rounding only.
constexpr float kEps = 1e-5f;

// The data is pasted in as raw JSON, so a case can also place text, null or fractions in a cell.
std::string Grid(const char* name, const std::string& data) {
    return std::string(R"({"name":")") + name + R"(","type":"tilelayer","data":[)" + data + "]}";
}

// Layers come as one string already joined by commas; their order there gives the layers[n] index
// in messages and in layerIndex.
std::string Map(int width, int height, const std::string& layers) {
    return R"({"width":)" + std::to_string(width) + R"(,"height":)" + std::to_string(height) + R"(,"layers":[)" +
           layers + "]}";
}

LevelFile ReadOk(const std::string& text) {
    LevelReadResult result = LevelFileReader::Read(text, "test.json");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. After a failure the caller gets an empty level instead of
    // dereferencing an empty optional.
    EXPECT_TRUE(result.Ok()) << result.problems.Text();
    return result.level.value_or(LevelFile{});
}

TEST(LevelFileReader, CellZeroZeroIsCentredHalfACellIn) {
    // A cell is 56 pixels or 0.56 units, so its centre lies 0.28 in. Rows count downwards in the
    // file while y grows upwards in the world, hence the minus sign.
    const engine::Vector2 origin = LevelFile::CellCenter(0, 0);
    EXPECT_NEAR(origin.x, 0.28f, kEps);
    EXPECT_NEAR(origin.y, -0.28f, kEps);
    // Column 3, row 2: x = 1.68 + 0.28 = 1.96 and y = -1.12 - 0.28 = -1.40.
    const engine::Vector2 far = LevelFile::CellCenter(3, 2);
    EXPECT_NEAR(far.x, 3 * 0.56f + 0.28f, kEps);
    EXPECT_NEAR(far.y, -(2 * 0.56f) - 0.28f, kEps);
}

TEST(LevelFileReader, GridDataIsRowMajorFromTheTopLeft) {
    const LevelFile level = ReadOk(Map(3, 2, Grid("Map", "1,2,3,4,5,6")));
    EXPECT_EQ(level.width, 3);
    EXPECT_EQ(level.height, 2);
    // Arguments are column, then row, and the index is row x width + column: (0, 1) is entry 3,
    // which holds 4.
    EXPECT_EQ(level.ValueAt(level.map, 0, 0), 1);
    EXPECT_EQ(level.ValueAt(level.map, 2, 0), 3);
    EXPECT_EQ(level.ValueAt(level.map, 0, 1), 4);
    EXPECT_EQ(level.ValueAt(level.map, 2, 1), 6);
    // Without a check of the column, 0 x 3 + 3 would land on the first cell of the next row and
    // return 4.
    EXPECT_EQ(level.ValueAt(level.map, 3, 0), 0);   // outside
    EXPECT_EQ(level.ValueAt(level.item, 0, 0), 0);  // absent layer
    EXPECT_FALSE(level.item.has_value());
}

TEST(LevelFileReader, TheLastGridLayerOfANameWinsAndOtherNamesAreIgnored) {
    // Names are matched exactly, so "map" is another layer than "Map". The text cell in "Decor"
    // would be an error in a layer that counts; here it must go unnoticed.
    const LevelFile level =
        ReadOk(Map(2, 1,
                   Grid("Map", "1,1") + "," + Grid("Item", "26,0") + "," + Grid("Map", "2,3") + "," +
                       Grid("map", "9,9") + "," + Grid("Decor", "\"x\"") + "," + Grid("bg", "4,4")));
    ASSERT_TRUE(level.map);
    // The index counts all layers of the file, including "Item" and the replaced "Map", so it
    // matches the position a message would give.
    EXPECT_EQ(level.map->layerIndex, 2u);
    EXPECT_EQ(level.map->data, (std::vector<int>{2, 3}));
    EXPECT_EQ(level.item->data, (std::vector<int>{26, 0}));
    EXPECT_EQ(level.bg->data, (std::vector<int>{4, 4}));
    EXPECT_FALSE(level.monster);
}

TEST(LevelFileReader, AnEarlierLayerOfTheSameNameIsNotRead) {
    // The game never reads the first "Map", so its broken entry is no problem.
    const LevelFile level = ReadOk(Map(1, 1, Grid("Map", "\"x\"") + "," + Grid("Map", "5")));
    // Reading cells while still looking for the last layer of the name would have reported the
    // text entry and failed ReadOk.
    EXPECT_EQ(level.map->data, (std::vector<int>{5}));
}

TEST(LevelFileReader, EveryColliderLayerCountsInFileOrder) {
    // The second object has no "polygon" on purpose: it still takes a place in the list.
    const std::string first =
        R"({"name":"Collider","type":"objectgroup","objects":[
             {"x":112,"y":1064,"polygon":[{"x":0,"y":0},{"x":56.5,"y":0},{"x":56.5,"y":-28}]},
             {"x":0,"y":0}]})";
    const std::string second = R"({"name":"Collider","objects":[{"x":-10,"y":20,"polygon":[{"x":1,"y":2}]}]})";
    const LevelFile level = ReadOk(Map(1, 1, first + "," + Grid("Map", "0") + "," + second));
    // Two shapes from the first layer and one from the last; unlike grid layers, a later
    // "Collider" layer adds to the earlier one instead of replacing it.
    ASSERT_EQ(level.colliders.size(), 3u);
    const std::vector<engine::Vector2>& points = level.colliders[0].points;
    ASSERT_EQ(points.size(), 3u);
    // A point is the object's origin plus the vertex, divided by 100, with y negated: 112 + 56.5 =
    // 168.5 gives 1.685, and 1064 - 28 = 1036 gives -10.36.
    EXPECT_NEAR(points[0].x, 1.12f, kEps);
    EXPECT_NEAR(points[0].y, -10.64f, kEps);
    EXPECT_NEAR(points[1].x, 1.685f, kEps);
    EXPECT_NEAR(points[2].y, -10.36f, kEps);
    EXPECT_TRUE(level.colliders[1].points.empty());  // no "polygon": an empty shape
    // The "Map" layer between the two has index 1.
    EXPECT_EQ(level.colliders[2].layerIndex, 2u);
    // A negative origin is valid: -10 + 1 = -9 pixels gives -0.09, and 20 + 2 = 22 gives -0.22.
    EXPECT_NEAR(level.colliders[2].points[0].x, -0.09f, kEps);
    EXPECT_NEAR(level.colliders[2].points[0].y, -0.22f, kEps);
}

std::string PipeLayer(const std::string& objects) { return R"({"name":"Chui ong","objects":[)" + objects + "]}"; }

// The rectangle is fixed at two cells by one, with its corner at (112, 56), so just the properties
// differ between cases.
std::string Pipe(const std::string& properties) {
    return R"({"x":112,"y":56,"width":112,"height":56,"properties":[)" + properties + "]}";
}

// An empty value is enough for "Ngang", since its name alone carries the meaning.
std::string Property(const char* name, const char* value) {
    return std::string(R"({"name":")") + name + R"(","type":"string","value":")" + value + "\"}";
}

TEST(LevelFileReader, APipeIsCentredOnItsRectangle) {
    const LevelFile level = ReadOk(Map(1, 1, PipeLayer(Pipe(Property("Level", "toi_level11")))));
    ASSERT_EQ(level.pipes.size(), 1u);
    // The file gives the upper left corner, so half the size is added before scaling: 112 + 56 =
    // 168 gives 1.68, and 56 + 28 = 84 gives -0.84.
    EXPECT_NEAR(level.pipes[0].center.x, 1.68f, kEps);
    EXPECT_NEAR(level.pipes[0].center.y, -0.84f, kEps);
    EXPECT_NEAR(level.pipes[0].size.x, 1.12f, kEps);
    EXPECT_NEAR(level.pipes[0].size.y, 0.56f, kEps);

    // A pipe's x and y may be fractions, unlike its width and height or a collider's origin. A
    // negative y in the file lies above the world's zero line: 3.25 pixels up is 0.0325, less half
    // the height of 0.56.
    const LevelFile decimal =
        ReadOk(Map(1, 1, PipeLayer(R"({"x":10.5,"y":-3.25,"width":56,"height":112,"properties":[]})")));
    EXPECT_NEAR(decimal.pipes[0].center.x, 0.105f + 0.28f, kEps);
    EXPECT_NEAR(decimal.pipes[0].center.y, 0.0325f - 0.56f, kEps);
}

TEST(LevelFileReader, TheLastPropertyAloneDecidesWhetherAPipeIsHorizontal) {
    struct Case {
        std::string properties;
        bool isComeIn;
        const char* level;
        bool horizontal;
    };
    // The route comes from the last "Level" property wherever it stands, but "Ngang" counts just
    // when it is the final property. With "Level" or "Note" after it the pipe is vertical. A
    // property without a name is skipped even though its value looks like a route code.
    const Case cases[] = {
        {Property("Level", "toi_level11") + "," + Property("Ngang", ""), true, "level11", true},
        {Property("Ngang", "") + "," + Property("Level", "toi_level11"), true, "level11", false},
        {Property("Level", "ra_level1_1"), false, "level1_1", false},
        {Property("Level", "toi_level12") + "," + Property("Level", "toi_level13"), true, "level13", false},
        {Property("Ngang", "") + "," + Property("Note", "x"), false, "", false},
        {"", false, "", false},
        {R"({"value":"toi_level11"},)" + Property("Ngang", ""), false, "", true},
    };
    for (const Case& c : cases) {
        const LevelFile level = ReadOk(Map(1, 1, PipeLayer(Pipe(c.properties))));
        // ASSERT ends the whole test here, because indexing an empty pipe list afterwards would be
        // undefined.
        ASSERT_EQ(level.pipes.size(), 1u);
        EXPECT_EQ(level.pipes[0].route.isComeIn, c.isComeIn) << c.properties;
        EXPECT_EQ(level.pipes[0].route.level, c.level) << c.properties;
        EXPECT_EQ(level.pipes[0].isHorizontal, c.horizontal) << c.properties;
    }
}

TEST(LevelFileReader, APipeWithoutPropertiesIsAVerticalExitNoArrivalMatches) {
    const LevelFile level = ReadOk(Map(1, 1, PipeLayer(R"({"x":0,"y":0,"width":56,"height":56})")));
    ASSERT_EQ(level.pipes.size(), 1u);
    // Tells a pipe with no code apart from one whose code is an empty string; the route itself
    // looks the same for both.
    EXPECT_FALSE(level.pipes[0].hasRouteCode);
    EXPECT_FALSE(level.pipes[0].route.isComeIn);
    // An arrival is matched by the name of the level it came from, and an empty name equals none.
    EXPECT_EQ(level.pipes[0].route.level, "");
    EXPECT_FALSE(level.pipes[0].isHorizontal);
}

TEST(LevelFileReader, RouteCodesNameTheMapToGoToOrCameFrom) {
    struct Case {
        const char* code;
        bool isComeIn;
        const char* level;
    };
    // "toi_" is looked for first and anywhere in the code, and makes the pipe an entry; just that
    // marker is then removed, so "ra_toi_level11" leads to "ra_level11". Without it, each "ra_" is
    // removed, as in "ra_ra_level11". Case matters: "TOI_level11" stays whole and is no entry.
    const Case cases[] = {
        {"toi_level11", true, "level11"},
        {"ra_level1_1", false, "level1_1"},
        {"level1_2toi_", true, "level1_2"},
        {"ra_toi_level11", true, "ra_level11"},
        {"ra_ra_level11", false, "level11"},
        {"level11", false, "level11"},
        {"", false, ""},
        {"TOI_level11", false, "TOI_level11"},
    };
    for (const Case& c : cases) {
        const PipeRoute route = PipeRoute::FromCode(c.code);
        EXPECT_EQ(route.isComeIn, c.isComeIn) << c.code;
        EXPECT_EQ(route.level, c.level) << c.code;
    }
}

TEST(LevelFileReader, ExtraKeysAreIgnored) {
    // Keys such as these are written by the Tiled editor, so refusing unknown ones would reject
    // its files.
    const LevelFile level = ReadOk(R"({"width":1,"height":1,"tilewidth":56,"type":"map","layers":[
        {"name":"Map","data":[0],"opacity":1,"properties":[{"name":"x","value":1}]}],"tilesets":[]})");
    EXPECT_EQ(level.map->data, (std::vector<int>{0}));
}

// Each broken file is refused with a message that names the file, the place and the fault.
TEST(LevelFileReader, ReportsEveryBrokenFileWithItsPlace) {
    struct Case {
        const char* what;
        std::string text;
        // All parts must occur in the message; they name the place and the fault without fixing
        // the full wording.
        std::vector<std::string> expectedParts;
    };
    // Left open after the bracket: each case adds its object and closes the list and the layer
    // with "]}".
    const std::string pipes = R"({"name":"Chui ong","objects":[)";
    // Cell places are derived from the data index: in a 2 x 2 map entry 2 is column 2 % 2 = 0, row
    // 2 / 2 = 1, so cell (0, 1). The 32-bit cases lie just past the limits of 2147483647 and
    // -2147483648; a silent narrowing would turn 2147483653 into -2147483643 instead of an error.
    const Case cases[] = {
        {"not JSON", "{\"width\": 3,", {"bad.json:1:"}},
        {"not an object", "[1,2]", {"bad.json", "expected an object"}},
        {"empty text", "", {"bad.json"}},
        {"fractional width", R"({"width":2.5,"height":1,"layers":[]})", {"bad.json: \"width\"", "fraction", "2.5"}},
        {"width as text", R"({"width":"20","height":1,"layers":[]})", {"\"width\"", "expected an integer", "string"}},
        {"height missing", R"({"width":1,"layers":[]})", {"\"height\"", "expected an integer", "nothing"}},
        {"negative height", R"({"width":1,"height":-2,"layers":[]})", {"\"height\"", "negative"}},
        {"layers missing", R"({"width":1,"height":1})", {"\"layers\"", "expected an array"}},
        {"text in a cell", Map(2, 2, Grid("Map", "0,0,\"5\",0")), {"layers[0] \"Map\", cell (0, 1) data[2]", "string"}},
        {"fraction in a cell",
         Map(2, 1, Grid("Item", "26,1.5")),
         {"layers[0] \"Item\", cell (1, 0) data[1]", "fraction"}},
        {"null in a cell", Map(1, 1, Grid("Monster", "null")), {"\"Monster\", cell (0, 0) data[0]", "null"}},
        {"cell beyond 32 bits", Map(1, 1, Grid("Map", "2147483653")), {"cell (0, 0)", "2147483653", "32-bit"}},
        {"cell below 32 bits", Map(1, 1, Grid("bg", "-2147483649")), {"\"bg\", cell (0, 0)", "32-bit"}},
        {"short data", Map(3, 2, Grid("Map", "1,2,3,4,5")), {"layers[0] \"Map\", \"data\"", "5 entries", "3 x 2 = 6"}},
        {"long data", Map(1, 1, Grid("Map", "1,2")), {"\"data\"", "2 entries", "= 1"}},
        {"data not an array", Map(1, 1, R"({"name":"Map","data":"AAAA"})"), {"\"Map\", \"data\"", "expected an array"}},
        {"collider origin fraction",
         Map(1, 1, R"({"name":"Collider","objects":[{"id":7,"x":12.5,"y":0,"polygon":[]}]})"),
         {"layers[0] \"Collider\", object 0 (id 7), \"x\"", "fraction"}},
        {"collider vertex not a number",
         Map(1, 1, R"({"name":"Collider","objects":[{"x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":"a","y":1}]}]})"),
         {"\"Collider\", object 0, polygon[1].x", "expected a number"}},
        {"collider objects missing", Map(1, 1, R"({"name":"Collider"})"), {"\"Collider\", \"objects\"", "array"}},
        {"pipe width fraction",
         Map(1, 1, pipes + R"({"x":0,"y":0,"width":56.5,"height":56}]})"),
         {"layers[0] \"Chui ong\", object 0, \"width\"", "fraction"}},
        {"pipe height missing", Map(1, 1, pipes + R"({"x":0,"y":0,"width":56}]})"), {"\"height\"", "nothing"}},
        {"pipe x text",
         Map(1, 1, pipes + R"({"x":"0","y":0,"width":56,"height":56}]})"),
         {"\"x\"", "expected a number"}},
        {"pipe route code not text",
         Map(1, 1, pipes + R"({"x":0,"y":0,"width":56,"height":56,"properties":[{"name":"Level","value":11}]}]})"),
         {"object 0, properties[0].value", "expected a string"}},
        {"pipe properties not an array",
         Map(1, 1, pipes + R"({"x":0,"y":0,"width":56,"height":56,"properties":{"Level":"toi_level11"}}]})"),
         {"\"properties\"", "expected an array"}},
    };
    for (const Case& c : cases) {
        const LevelReadResult result = LevelFileReader::Read(c.text, "bad.json");
        EXPECT_FALSE(result.Ok()) << c.what;
        // One broken value may bring further messages, so the parts are searched for in the joined
        // text of all problems.
        const std::string text = result.problems.Text();
        for (const std::string& part : c.expectedParts) {
            EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << text;
        }
        EXPECT_EQ(text.rfind("bad.json", 0), 0u) << c.what << ": " << text;
    }
}

TEST(LevelFileReader, ListsEveryProblemOfAFileAtOnce) {
    const LevelReadResult result = LevelFileReader::Read(
        Map(2, 1, Grid("Map", "1.5,\"a\"") + "," + R"({"name":"Collider","objects":[{"x":0.5,"y":0.5}]})"), "bad.json");
    // The four are the fraction and the text in "Map", then the fractional x and y of the
    // collider. The missing "polygon" is not counted, since it means an empty shape.
    EXPECT_EQ(result.problems.Count(), 4u) << result.problems.Text();
}

TEST(LevelFileReader, AHugeBrokenFileKeepsItsMessagesBounded) {
    // The first entry is written before the loop, which then adds 99999 more, each with its comma
    // in front.
    std::string data = "\"x\"";
    for (int i = 1; i < 100000; ++i) data += ",\"x\"";
    // 1000 x 100 cells match the 100000 entries, so the length is right and each cell gives
    // exactly one problem.
    const LevelReadResult result = LevelFileReader::Read(Map(1000, 100, Grid("Map", data)), "big.json");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.problems.Count(), 100000u);
    // The count goes on past the limit while the stored messages stop there, so memory stays small
    // but the total is still true.
    EXPECT_LE(result.problems.Messages().size(), engine::JsonErrors::kMaxKept);
}

}  // namespace
}  // namespace game
