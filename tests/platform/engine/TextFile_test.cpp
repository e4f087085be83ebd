// Reading text files: whole up to the limit, refused past it (naming the file and the
// limit) without holding more than the limit, also from files with no size of their own.
#include "platform/engine/TextFile.h"

#include <gtest/gtest.h>

#include "tests/platform/prefs/TempFolder.h"

namespace engine {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(TextFile, AFileUpToTheLimitIsReadWholeAndOneByteMoreIsRefused) {
    TempFolder folder;
    const auto file = folder.Path() / "level.txt";
    WriteFile(file, std::string(10, 'x'));
    std::string error;
    const std::optional<std::string> whole = ReadTextFile(file, error, 10);
    ASSERT_TRUE(whole) << error;
    EXPECT_EQ(*whole, std::string(10, 'x'));

    WriteFile(file, std::string(11, 'x'));
    EXPECT_FALSE(ReadTextFile(file, error, 10));
    EXPECT_EQ(error, file.string() + ": larger than the 10 bytes this file may hold");
}

TEST(TextFile, AnEndlessDeviceIsRefusedAtTheLimit) {
    std::string error;
    EXPECT_FALSE(ReadTextFile("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: larger than the 16 MiB this file may hold");
    EXPECT_FALSE(ReadTextFile("/dev/zero"));
}

TEST(TextFile, WhatCannotBeReadIsNamed) {
    TempFolder folder;
    std::string error;
    EXPECT_FALSE(ReadTextFile(folder.Path() / "missing.json", error));
    EXPECT_EQ(error, (folder.Path() / "missing.json").string() + ": cannot be read");
    EXPECT_FALSE(ReadTextFile(folder.Path(), error)) << "a folder is no text file";
    EXPECT_EQ(error, folder.Path().string() + ": cannot be read");
}

}  // namespace
}  // namespace engine
