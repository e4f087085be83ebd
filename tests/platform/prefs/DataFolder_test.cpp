/*
 * Checks which source DataFolder::Resolve takes the data folder from, and what it reports when
 * none will do. The order is --data-dir, QUILLORUN_DATA_DIR, XDG_DATA_HOME, then HOME. Variables
 * are looked up through a function passed in, so the cases do not depend on the real environment.
 * A successful result carries the created path and the name of its source; a failed one carries an
 * error text.
 */
#include "platform/prefs/DataFolder.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Log.h"
#include "tests/platform/prefs/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using testing_support::WriteFile;

using Variables = std::map<std::string, std::string>;

DataFolder::Environment FakeEnvironment(Variables variables) {
    // The lambda owns its copy of the map, so it stays valid after the caller's argument is gone.
    // A variable set to "" is returned as an empty string, not as nullopt, which lets the cases
    // tell empty from unset.
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

// "@" in a value or an expectation stands for the test's temp folder.
struct ResolveCase {
    // Also used as the generated test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    std::string name;
    // No value means the option was not given; an empty string means it was given without content,
    // which is an error.
    std::optional<std::string> commandLine;
    Variables variables;
    std::string expectedPath;
    std::string expectedSource;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResolveCase.
void PrintTo(const ResolveCase& resolveCase, std::ostream* out) { *out << resolveCase.name; }

std::string Expand(std::string text, const fs::path& root) {
    // With the folder /tmp/t, "@/own/deep" becomes "/tmp/t/own/deep".
    for (std::size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, root.string());
    return text;
}

class DataFolderResolveTest : public testing::TestWithParam<ResolveCase> {
protected:
    TempFolder folder;
};

TEST_P(DataFolderResolveTest, PicksTheFirstUsableSourceAndCreatesIt) {
    const ResolveCase& c = GetParam();
    Variables variables;
    for (const auto& [name, value] : c.variables) variables[name] = Expand(value, folder.Path());
    std::optional<std::string> commandLine;
    if (c.commandLine) commandLine = Expand(*c.commandLine, folder.Path());

    const DataFolderResult result = DataFolder::Resolve(commandLine, FakeEnvironment(variables));
    ASSERT_TRUE(result.Ok()) << result.error;
    // Path comparison is sensitive to a trailing slash, so "@/cli/" has to come back as "@/cli" to
    // match.
    EXPECT_EQ(result.path, fs::path(Expand(c.expectedPath, folder.Path())));
    EXPECT_EQ(result.source, c.expectedSource);
    EXPECT_TRUE(fs::is_directory(result.path));
}

// The command line and QUILLORUN_DATA_DIR name the folder itself, while XDG_DATA_HOME gets
// "quillorun" appended and HOME gets ".local/share/quillorun". An empty variable or a relative
// XDG_DATA_HOME is passed over, and the next source is tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolveTest,
    testing::Values(
        ResolveCase{"CommandLineWins", "@/cli/", {{"QUILLORUN_DATA_DIR", "@/own"}, {"HOME", "@/home"}}, "@/cli",
                    "--data-dir"},
        ResolveCase{"OwnVariableBeforeXdg", {}, {{"QUILLORUN_DATA_DIR", "@/own/deep"}, {"XDG_DATA_HOME", "@/xdg"}},
                    "@/own/deep", "QUILLORUN_DATA_DIR"},
        ResolveCase{"EmptyOwnVariableIsUnset", {}, {{"QUILLORUN_DATA_DIR", ""}, {"XDG_DATA_HOME", "@/xdg"}},
                    "@/xdg/quillorun", "XDG_DATA_HOME"},
        ResolveCase{"XdgBeforeHome", {}, {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "@/xdg/quillorun",
                    "XDG_DATA_HOME"},
        ResolveCase{"RelativeXdgIsIgnored", {}, {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "@/home"}},
                    "@/home/.local/share/quillorun", "HOME"},
        ResolveCase{"HomeLast", {}, {{"HOME", "@/home"}}, "@/home/.local/share/quillorun", "HOME"}),
    [](const testing::TestParamInfo<ResolveCase>& param) { return param.param.name; });

TEST(DataFolderTest, NoSourceAtAllIsAnError) {
    ScopedLogCapture log;
    // The empty XDG_DATA_HOME counts as unset and HOME is absent, so every source is used up.
    const DataFolderResult result = DataFolder::Resolve(std::nullopt, FakeEnvironment({{"XDG_DATA_HOME", ""}}));
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.path.empty());
    EXPECT_NE(result.error.find("HOME is not set"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains(result.error));
}

TEST(DataFolderTest, EmptyCommandLineValueIsAnError) {
    ScopedLogCapture log;
    // HOME would be usable here, so the error shows that an empty --data-dir stops the search
    // instead of falling through to the next source.
    const DataFolderResult result = DataFolder::Resolve(std::string(), FakeEnvironment({{"HOME", "/tmp"}}));
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos) << result.error;
}

TEST(DataFolderTest, FolderThatCannotBeMadeIsReportedWithItsPathAndSource) {
    TempFolder folder;
    const fs::path blocker = folder.Path() / "file";
    WriteFile(blocker, "x");
    // The first path exists but is no folder; the second cannot be created because its parent is a
    // file.
    const std::vector<fs::path> impossible{blocker, blocker / "below"};  // a file, and a folder under a file
    for (const fs::path& path : impossible) {
        ScopedLogCapture log;
        const DataFolderResult result = DataFolder::Resolve(std::nullopt, FakeEnvironment({{"QUILLORUN_DATA_DIR", path.string()}}));
        EXPECT_FALSE(result.Ok()) << path;
        // The message must name both the path and the variable it came from, so a user can tell
        // which setting to change.
        EXPECT_NE(result.error.find(path.string() + " (from QUILLORUN_DATA_DIR)"), std::string::npos) << result.error;
        EXPECT_TRUE(log.Contains(result.error));
    }
}

TEST(DataFolderTest, PreferencesFileLivesInTheFolder) {
    // Compares paths only; the test creates no such folder.
    EXPECT_EQ(DataFolder::PreferencesFile("/data/quillorun"), fs::path("/data/quillorun/preferences.sqlite3"));
}

}  // namespace
}  // namespace engine
