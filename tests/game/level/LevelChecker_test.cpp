// The level checker: what reads fine but would go wrong in play, and pipes between levels.
#include "game/level/LevelChecker.h"

#include <gtest/gtest.h>

#include "game/level/LevelFileReader.h"

namespace game {
namespace {

// A 3 x 2 level whose grids and extra layers a case fills in.
std::string Level(const std::string& map, const std::string& items, const std::string& extraLayers = "") {
    // `map` and `items` are six comma-separated ids each, row by row, so the third number is cell
    // (2, 0) and the fourth is cell (0, 1). The built-in collider is a triangle as wide as the
    // level, three cells of 56, over the bottom row. `extraLayers` is pasted straight after it, so
    // it must open with a comma, and its first layer is `layers[3]` in the reports.
    return R"({"width":3,"height":2,"layers":[{"name":"Map","data":[)" + map + R"(]},{"name":"Item","data":[)" + items +
           R"(]},{"name":"Collider","objects":[{"x":0,"y":56,"polygon":[{"x":0,"y":0},{"x":168,"y":0},)" +
           R"({"x":168,"y":56}]}]})" + extraLayers + "]}";
}

// Opens with the comma that Level() needs before an extra layer. Several objects are passed as one
// string with commas between them.
std::string Pipes(const std::string& objects) { return R"(,{"name":"Chui ong","objects":[)" + objects + "]}"; }

// The code goes into the JSON unescaped, so it must hold no quote or backslash. A "toi_" code
// enters the level it names, and a "ra_" code is the exit for those arriving from that level.
std::string Pipe(const char* code) {
    return std::string(R"({"x":0,"y":0,"width":56,"height":56,"properties":[{"name":"Level","value":")") + code +
           "\"}]}";
}

TEST(LevelChecker, APlayableLevelHasNoProblem) {
    // Item 45 is the start cell and 31 the finish point. The cases below each spoil one thing in a
    // level much like this one.
    const engine::JsonErrors problems = LevelChecker::CheckText(Level("0,0,0,2,2,2", "45,0,31,0,0,0"), "ok.json");
    EXPECT_TRUE(problems.Empty()) << problems.Text();
}

TEST(LevelChecker, ReportsWhatWouldGoWrongInPlay) {
    struct Case {
        // Each part must occur somewhere in the report, in any order. Further problems in the same
        // report do not fail the case, so a text may break more than one rule.
        const char* what;
        std::string text;
        std::vector<const char*> expectedParts;
    };
    // The cases with a layer or cell count from 0. With two start cells the second one, (1, 0), is
    // named. The case without a solid shape spells out its own JSON because Level() always adds a
    // collider, and the two-point shape sits in a second "Collider" layer beside that valid one.
    const Case cases[] = {
        {"a tile the themes lack",
         Level("0,0,25,2,2,2", "45,0,31,0,0,0"),
         {"layers[0] \"Map\", cell (2, 0)", "tile 25", "24 tiles"}},
        {"an item id that places nothing",
         Level("0,0,0,2,2,2", "45,99,31,0,0,0"),
         {"layers[1] \"Item\", cell (1, 0)", "id 99 places nothing"}},
        {"an enemy id that places nothing",
         Level("0,0,0,2,2,2", "45,0,31,0,0,0", R"(,{"name":"Monster","data":[0,0,26,0,0,0]})"),
         {"\"Monster\", cell (2, 0)", "id 26"}},
        {"two start cells", Level("0,0,0,2,2,2", "45,45,31,0,0,0"), {"cell (1, 0)", "2 start cells"}},
        {"no start and no exit pipe", Level("0,0,0,2,2,2", "0,0,31,0,0,0"), {"no start cell", "world origin"}},
        {"no way out", Level("0,0,0,2,2,2", "45,0,0,0,0,0"), {"cannot be left"}},
        {"no solid shape",
         R"({"width":1,"height":1,"layers":[{"name":"Map","data":[0]},{"name":"Item","data":[45]}]})",
         {"nothing is solid"}},
        {"no map layer", R"({"width":1,"height":1,"layers":[{"name":"Item","data":[31]}]})", {"no \"Map\" layer"}},
        {"a pipe to no level",
         Level("0,0,0,2,2,2", "45,0,31,0,0,0", Pipes(Pipe("toi_level../x"))),
         {"layers[3] \"Chui ong\", object 0", "\"level../x\"", "not a level"}},
        {"a pipe without a route",
         Level("0,0,0,2,2,2", "45,0,31,0,0,0", Pipes(R"({"x":0,"y":0,"width":56,"height":56,"properties":[]})")),
         {"object 0", "no \"Level\" property"}},
        {"a flat pipe",
         Level("0,0,0,2,2,2", "45,0,31,0,0,0",
               Pipes(R"({"x":0,"y":0,"width":0,"height":56,"properties":[{"name":"Level","value":"ra_level11"}]})")),
         {"object 0", "no area"}},
        {"a two-point shape",
         Level("0,0,0,2,2,2", "45,0,31,0,0,0",
               R"(,{"name":"Collider","objects":[{"x":0,"y":0,"polygon":[{"x":0,"y":0},{"x":5,"y":0}]}]})"),
         {"layers[3] \"Collider\", object 0", "at least 3 vertices"}},
        {"an unreadable file", R"({"width":1,"height":1,"layers":[{"name":"Map","data":[0.5]}]})", {"fraction"}},
    };
    for (const Case& c : cases) {
        const engine::JsonErrors problems = LevelChecker::CheckText(c.text, "bad.json");
        EXPECT_FALSE(problems.Empty()) << c.what;
        const std::string text = problems.Text();
        for (const char* part : c.expectedParts) {
            EXPECT_NE(text.find(part), std::string::npos) << c.what << ": " << text;
        }
        // Searching backwards from position 0 can match only at the very start, so the report has
        // to begin with the file name.
        EXPECT_EQ(text.rfind("bad.json: ", 0), 0u) << text;
    }
}

TEST(LevelChecker, EveryEntryPipeNeedsAnExitForItsOriginAtTheOtherEnd) {
    // Returns the level by value, since the read result it comes from is gone after the statement.
    // The text must be readable, as the level is dereferenced at once.
    const auto read = [](const std::string& text) { return *LevelFileReader::Read(text, "x.json").level; };
    // The entry to level11 needs a "ra_level1_1" there, which `bonus` has. The way back,
    // "toi_level1_1", is met by this level's own "ra_level11".
    const LevelFile main =
        read(Level("0,0,0,2,2,2", "45,0,31,0,0,0", Pipes(Pipe("toi_level11") + "," + Pipe("ra_level11"))));
    const LevelFile bonus =
        read(Level("0,0,0,2,2,2", "0,0,0,0,0,0", Pipes(Pipe("ra_level1_1") + "," + Pipe("toi_level1_1"))));
    // Its exit takes arrivals from level1_2 only, so the entry pipe of level1_1, object 0, has
    // nowhere to come out.
    const LevelFile wrongBonus =
        read(Level("0,0,0,2,2,2", "0,0,0,0,0,0", Pipes(Pipe("ra_level1_2") + "," + Pipe("toi_level1_1"))));

    EXPECT_TRUE(
        LevelChecker::CheckRoutes({{"level1_1", "level1_1.json", &main}, {"level11", "level11.json", &bonus}}).Empty());

    const std::string mismatch =
        LevelChecker::CheckRoutes({{"level1_1", "level1_1.json", &main}, {"level11", "level11.json", &wrongBonus}})
            .Text();
    EXPECT_NE(mismatch.find("level1_1.json: layers[3] \"Chui ong\", object 0: leads to level11"), std::string::npos)
        << mismatch;
    EXPECT_NE(mismatch.find("\"ra_level1_1\""), std::string::npos) << mismatch;

    const std::string missing = LevelChecker::CheckRoutes({{"level1_1", "level1_1.json", &main}}).Text();
    EXPECT_NE(missing.find("not among the levels checked"), std::string::npos) << missing;
}

TEST(LevelChecker, ChecksASketchByCompilingItFirst) {
    const std::string broken = LevelChecker::CheckSource("[map]\n.Q\n", "level1_2.txt").Text();
    EXPECT_NE(broken.find("level1_2.txt:2:2: 'Q'"), std::string::npos) << broken;

    // This sketch compiles, so the problem is found in the resulting JSON and the report gives
    // both names.
    const std::string noWayOut = LevelChecker::CheckSource("[map]\n..\n##\n[items]\nS.\n..\n", "level1_2.txt").Text();
    EXPECT_NE(noWayOut.find("level1_2.txt (compiled as level1_2.json): (root): no finish point"), std::string::npos)
        << noWayOut;

    // The added F, the finish point, is all that differs from the sketch before.
    EXPECT_TRUE(LevelChecker::CheckSource("[map]\n..\n##\n[items]\nSF\n..\n", "level1_2.txt").Empty());
    EXPECT_TRUE(LevelChecker::CheckSource(Level("0,0,0,2,2,2", "45,0,31,0,0,0"), "level1_2.json").Empty());
    EXPECT_FALSE(LevelChecker::CheckSource("[map]\n..\n", "level1_2.json").Empty());  // not JSON
}

}  // namespace
}  // namespace game
