/*
 * Checks that a shelf hands out fonts by name and pixel size while keeping no more than a bounded
 * number open. Each test registers the test font under "ui", asks for sizes with Get and then
 * reads openFonts. The first also compares the process's own count of open files, so a font
 * dropped from the shelf but never closed would show.
 */
#include "platform/sdl/FontShelf.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The directory being read holds a descriptor of its own and is counted too. That extra one is in
// every count, so it cancels out when two are compared.
std::size_t OpenFileCount() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

class FontShelfTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

// A window being resized asks for a new pixel size at every step: the shelf keeps at most its
// bound of fonts open, and the ones it drops are closed (their files with them).
TEST_F(FontShelfTest, ManySizesKeepOnlyTheBoundOfFontsAndFilesOpen) {
    const std::size_t filesBefore = OpenFileCount();
    {
        engine::FontShelf shelf(4);
        shelf.Register("ui", QUILLORUN_TEST_FONT);
        for (int size = 8; size < 208; ++size) {
            ASSERT_NE(shelf.Get("ui", size), nullptr) << "size " << size;
            EXPECT_LE(shelf.openFonts(), 4u);
        }
        EXPECT_EQ(shelf.openFonts(), 4u);
        EXPECT_LE(OpenFileCount(), filesBefore + 4);
    }
    EXPECT_EQ(OpenFileCount(), filesBefore) << "the last fonts are closed with the shelf";
}

TEST_F(FontShelfTest, TheSizesInUseStayOpenWhileOthersComeAndGo) {
    engine::FontShelf shelf(3);
    shelf.Register("ui", QUILLORUN_TEST_FONT);
    TTF_Font* const heading = shelf.Get("ui", 40);
    // From size 12 on the shelf is full. Dropping the font opened first would lose 40 there;
    // asking for 40 before each new size keeps it the more recently used.
    for (int size = 10; size < 30; ++size) {
        ASSERT_EQ(shelf.Get("ui", 40), heading) << "the size asked for every time is never reopened";
        ASSERT_NE(shelf.Get("ui", size), nullptr);
    }
    EXPECT_EQ(shelf.openFonts(), 3u);
}

TEST_F(FontShelfTest, RegisteringANameAgainClosesWhatWasOpen) {
    engine::FontShelf shelf;
    shelf.Register("ui", QUILLORUN_TEST_FONT);
    ASSERT_NE(shelf.Get("ui", 20), nullptr);
    ASSERT_NE(shelf.Get("ui", 30), nullptr);
    shelf.Register("ui", QUILLORUN_TEST_FONT);
    EXPECT_EQ(shelf.openFonts(), 0u);
    EXPECT_NE(shelf.Get("ui", 20), nullptr);
}

}  // namespace
