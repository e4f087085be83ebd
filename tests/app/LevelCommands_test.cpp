/*
 * Runs the level tool inside the test process and judges it by its exit code and by the text it
 * writes to its output and error streams. The tests expect 0 for success, 1 for a file that is
 * refused and 2 for an unknown subcommand. They start from real sketches in the source tree and
 * write their results under the test temp directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/LevelCommands.h"

namespace {

struct CommandRun {
    int code;
    std::string out, err;
};

// Fresh streams per call, so the returned texts belong to this run alone and can be compared
// whole.
CommandRun Level(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = app::RunLevelCommand(arguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(LevelCommands, CheckAndCompileTheRealLevelsAndReportBrokenOnes) {
    const std::string sketch = std::string(QUILLORUN_SOURCE_DIR) + "/assets/levels/level11.txt";
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "level-commands";
    std::filesystem::create_directories(folder);
    const std::string compiled = (folder / "level11.json").string();

    const CommandRun compile = Level({"compile", sketch, compiled});
    EXPECT_EQ(compile.code, 0) << compile.err;
    EXPECT_EQ(compile.out, "level11 -> " + compiled + "\n");
    // Needs the compile above to have run: it checks the file that step wrote.
    const CommandRun checked = Level({"check", compiled});
    EXPECT_EQ(checked.code, 0) << checked.err;

    const std::string broken = (folder / "broken.json").string();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the command reads it. The two cells match the 2 x 1 size, but the second is a
    // string, and the error must name both the file and the layer.
    std::ofstream(broken) << R"({"width": 2, "height": 1, "layers": [{"name": "Map", "data": [1, "x"]}]})";
    const CommandRun bad = Level({"check", broken});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find(broken), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Map"), std::string::npos) << bad.err;

    EXPECT_EQ(Level({"check", (folder / "missing.json").string()}).code, 1);
    EXPECT_EQ(Level({"frobnicate"}).code, 2);
    // A failed compile leaves no file behind.
    const std::string nowhere = (folder / "never.json").string();
    EXPECT_EQ(Level({"compile", broken, nowhere}).code, 1);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// A sketch the game could not read once compiled: its route code is not UTF-8. Compiling
// refuses it just as checking does, with the same words, and writes nothing.
TEST(LevelCommands, CompileRefusesWhatCheckRefuses) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "level-commands-utf8";
    std::filesystem::create_directories(folder);
    std::ifstream real(std::string(QUILLORUN_SOURCE_DIR) + "/assets/levels/level1_1.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    const std::size_t route = text.find("toi_level11");
    ASSERT_NE(route, std::string::npos);
    // 0xFF never occurs in valid UTF-8. The literal is split because a hex escape takes every hex
    // digit after it, so "\xff11" would be read as one oversized character.
    text.replace(route, 11, "toi_level\xff" "11");
    const std::string sketch = (folder / "level1_1.txt").string();
    std::ofstream(sketch, std::ios::binary) << text;
    const std::string output = (folder / "level1_1.json").string();
    // The folder outlives a run; a leftover output would make the last check fail although nothing
    // was written.
    std::filesystem::remove(output);

    const CommandRun checked = Level({"check", sketch});
    const CommandRun compiled = Level({"compile", sketch, output});
    EXPECT_EQ(checked.code, 1);
    EXPECT_EQ(compiled.code, 1) << compiled.out;
    EXPECT_NE(checked.err.find("UTF-8"), std::string::npos) << checked.err;
    EXPECT_EQ(compiled.err, "error: " + checked.err);
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
