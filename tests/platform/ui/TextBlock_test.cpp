/*
 * Checks how TextBlock::Lines wraps text, using an estimated character width instead of a font.
 */
#include "platform/ui/TextBlock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

TEST(TextBlock, BreaksAtSpacesIntoLinesOfTheWidth) {
    engine::TextBlock block;
    block.fontSize = 10;
    block.averageAdvance = 1.0f;  // ten pixels a character: a 100-pixel box holds ten
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "three four" is exactly ten characters and still fits. A word longer than the line is kept
    // whole, and runs of spaces shrink to one. Counted in bytes, the two accented words would come
    // to 11 and be split.
    const Case cases[] = {
        {"short", {"short"}},
        {"one two three four", {"one two", "three four"}},
        {"  spaced   out  ", {"spaced out"}},
        {"averyveryverylongword fits", {"averyveryverylongword", "fits"}},
        {"first\nsecond one", {"first", "second one"}},
        {"caf\xC3\xA9 caf\xC3\xA9 ok", {"caf\xC3\xA9 caf\xC3\xA9", "ok"}},  // é counts as one character
        {"", {}},
    };
    for (const Case& c : cases) {
        block.text = c.text;
        EXPECT_EQ(block.Lines(100), c.lines) << c.text;
    }
}

}  // namespace
