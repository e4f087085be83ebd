/*
 * Runs the level commands inside the test process, with string streams in place of the console,
 * and checks exit codes, output and files. A real level sketch is compiled into a temporary folder
 * and the result is handed to the check command, so the two commands are tested against each
 * other. The codes are 0 for success, 1 for a file that fails and 2 for an unknown command.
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
    const CommandRun checked = Level({"check", compiled});
    EXPECT_EQ(checked.code, 0) << checked.err;

    const std::string broken = (folder / "broken.json").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // checked. The layer has the two entries that 2 by 1 needs, but "x" is not a number.
    std::ofstream(broken) << R"({"width": 2, "height": 1, "layers": [{"name": "Map", "data": [1, "x"]}]})";
    const CommandRun bad = Level({"check", broken});
    EXPECT_EQ(bad.code, 1);
    // The error must name both the file and the layer, so that the mistake can be found among many
    // levels.
    EXPECT_NE(bad.err.find(broken), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Map"), std::string::npos) << bad.err;

    EXPECT_EQ(Level({"check", (folder / "missing.json").string()}).code, 1);
    EXPECT_EQ(Level({"frobnicate"}).code, 2);
    // A failed compile leaves no file behind.
    const std::string nowhere = (folder / "never.json").string();
    EXPECT_EQ(Level({"compile", broken, nowhere}).code, 1);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
