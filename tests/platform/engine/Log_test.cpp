#include "platform/engine/Log.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

#include "platform/prefs/TempFolder.h"

namespace {

using engine::Log;
using engine::testing_support::ReadFile;
using engine::testing_support::TempFolder;

// What the log writes to the terminal while it lives; the terminal and verbosity are put back.
class TerminalCapture final {
public:
    explicit TerminalCapture(bool verbose) : saved_(std::cerr.rdbuf(text_.rdbuf())) {
        Log::SetStderr(true);
        Log::SetVerbose(verbose);
    }
    ~TerminalCapture() {
        Log::SetVerbose(false);
        std::cerr.rdbuf(saved_);
    }
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

void LogOneOfEach() {
    Log::Error("a fault");
    Log::Warning("something the player should know");
    Log::Debug("an ordinary event");
}

TEST(LogTest, TheTerminalShowsWarningsAndErrorsAndDebugLinesOnlyWhenVerbose) {
    struct Case {
        bool verbose;
        const char* shown;
    };
    const Case cases[] = {
        {false, "[error] a fault\n[warning] something the player should know\n"},
        {true, "[error] a fault\n[warning] something the player should know\n[debug] an ordinary event\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verbose ? "verbose" : "default");
        std::string shown;
        {
            TerminalCapture terminal(c.verbose);
            LogOneOfEach();
            shown = terminal.Text();
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(LogTest, TheLogFileKeepsEveryLevel) {
    TempFolder folder;
    const auto file = folder.Path() / "quillorun.log";
    {
        TerminalCapture terminal(false);
        ASSERT_TRUE(Log::SetFile(file.string()));
        LogOneOfEach();
        Log::SetFile("");
    }
    EXPECT_EQ(ReadFile(file), "[error] a fault\n[warning] something the player should know\n[debug] an ordinary event\n");
}

// A long session must not fill the disk: past the limit the file is kept as one old file and
// a new one begins; the file kept before that is dropped.
TEST(LogTest, TheLogFileIsRotatedAtItsLimitKeepingOneOldFile) {
    TempFolder folder;
    const auto file = folder.Path() / "quillorun.log";
    const std::string line(90, 'x');  // "[debug] " + 90 + "\n": 99 bytes a line
    {
        TerminalCapture terminal(false);
        ASSERT_TRUE(Log::SetFile(file.string(), 1000));
        for (int i = 0; i < 35; ++i) Log::Debug(line);
        Log::SetFile("");
    }
    // Each file is rotated at the line that takes it to 1000 bytes or more, the 11th: after 35
    // lines three files were full, the last of them is kept, and 2 lines are in the new one.
    EXPECT_EQ(std::filesystem::file_size(file), 2u * 99u);
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".1"), 11u * 99u);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"quillorun.log", "quillorun.log.1"}));
}

TEST(LogTest, ALogFileAlreadyAtItsLimitIsRotatedWhenOpened) {
    TempFolder folder;
    const auto file = folder.Path() / "quillorun.log";
    engine::testing_support::WriteFile(file, std::string(2000, 'o'));
    {
        TerminalCapture terminal(false);
        ASSERT_TRUE(Log::SetFile(file.string(), 1000));
        Log::Warning("new session");
        Log::SetFile("");
    }
    EXPECT_EQ(ReadFile(file), "[warning] new session\n");
    EXPECT_EQ(ReadFile(file.string() + ".1"), std::string(2000, 'o'));
}

}  // namespace
