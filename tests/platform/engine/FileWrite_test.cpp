#include "platform/engine/FileWrite.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/TempFolder.h"

namespace {

using engine::testing_support::ReadFile;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteFile;

TEST(FileWriteTest, AWholeFileReplacesTheOldOneAndLeavesNothingBeside) {
    TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    WriteFile(file, "old");
    std::string error;
    ASSERT_TRUE(engine::WriteFileChecked(file, std::string(100000, 'x'), error)) << error;
    EXPECT_EQ(ReadFile(file), std::string(100000, 'x'));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"shot.png"});
}

TEST(FileWriteTest, AFullDeviceIsAFailureThatNamesTheFile) {
    std::string error;
    EXPECT_FALSE(engine::WriteFileChecked("/dev/full", "some bytes", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

TEST(FileWriteTest, AFolderWhereTheFileShouldBeIsAFailure) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(engine::WriteFileChecked(folder.Path(), "bytes", error));
    EXPECT_NE(error.find(folder.Path().string()), std::string::npos) << error;
}

// A disk that fills up part-way through: a child process may write files of at most 4 KiB
// (writes beyond fail as on a full disk). The old file must be left whole and no part of the
// new one may stay behind.
TEST(FileWriteTest, ADiskThatFillsPartWayLeavesTheOldFileAsItWas) {
    TempFolder folder;
    const auto file = folder.Path() / "shot.png";
    WriteFile(file, "the old picture");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool written = engine::WriteFileChecked(file, std::string(64 * 1024, 'x'), error);
        _exit(written ? 0 : error.find(file.string()) != std::string::npos ? 1 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "0: the write claimed success; 2: its error does not name the file";
    EXPECT_EQ(ReadFile(file), "the old picture");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"shot.png"});
}

}  // namespace
