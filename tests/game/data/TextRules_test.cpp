// The shared text rules: one-pass replacement, splitting, strict integers, safe log values.
#include "game/data/TextRules.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace game {
namespace {

// Both ends of the pass are pinned. Repeated matches all go, so "toi_toi_level11" loses both
// prefixes, but text that joins up after a removal stays: "ttoi_oi_" loses its middle and keeps
// the new "toi_". An empty pattern returns the text unchanged.
TEST(TextRules, ReplaceAllScansOnceFromTheLeft) {
    struct Case {
        const char* text;
        const char* what;
        const char* expected;
    };
    const Case cases[] = {
        {"toi_level11", "toi_", "level11"},
        {"toi_toi_level11", "toi_", "level11"},
        {"ttoi_oi_", "toi_", "toi_"},  // what a removal leaves is not searched again
        {"level1_1.json.json", ".json", "level1_1"},
        {"lev.jsonel1_1", ".json", "level1_1"},
        {"", ".json", ""},
        {"level1_1", "", "level1_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextRules::RemoveAll(c.text, c.what), c.expected) << c.text;
}

// The number of pieces is the number of separators plus one, so empty text still gives one empty
// piece and a lone ":" gives two. Callers can rely on at least one piece.
TEST(TextRules, SplitKeepsEmptyPieces) {
    EXPECT_EQ(TextRules::Split("", ':').size(), 1u);
    EXPECT_EQ(TextRules::Split("1::2", ':'), (std::vector<std::string_view>{"1", "", "2"}));
    EXPECT_EQ(TextRules::Split(":", ':'), (std::vector<std::string_view>{"", ""}));
    EXPECT_EQ(TextRules::Split("1_1:1_2", ':'), (std::vector<std::string_view>{"1_1", "1_2"}));
}

TEST(TextRules, ParseInt32AcceptsOnlyWholeDecimalsWithinRange) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // The limits are tested from both sides: 2147483647 parses and 2147483648 does not, while
    // -2147483648 must parse although its magnitude is one past INT_MAX.
    const Case cases[] = {
        {"3", 3},
        {"+7", 7},
        {"-12", -12},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
        {" 2", std::nullopt},
        {"2 ", std::nullopt},
        {"x", std::nullopt},
        {"0x10", std::nullopt},
    };
    // The quotes make an empty text or a stray blank visible in the failure message.
    for (const Case& c : cases) EXPECT_EQ(TextRules::ParseInt32(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextRules, ShownEscapesControlBytesAndCutsLongValues) {
    EXPECT_EQ(TextRules::Shown("1_1"), "\"1_1\"");
    // The explicit length 5 keeps the bytes after the embedded zero; built from the literal alone,
    // the string would end at "b".
    EXPECT_EQ(TextRules::Shown(std::string("a\nb\0c", 5)), "\"a\\x0Ab\\x00c\"");
    const std::string shown = TextRules::Shown(std::string(10240, 'x'));
    EXPECT_LT(shown.size(), 80u);
    EXPECT_NE(shown.find("(10240 bytes)"), std::string::npos);
}

TEST(TextRules, PrintableEscapesWhatATerminalWouldObey) {
    struct Case {
        std::string text;
        std::string printed;
    };
    // Literals such as "\x9B" "31m" are split because a hex escape takes in every hex digit that
    // follows, and would swallow the 31.
    const Case cases[] = {
        {"Your quest awaits!", "Your quest awaits!"},
        {"\xF0\x9F\x94\xA5 Don\xE2\x80\x99t miss", "\xF0\x9F\x94\xA5 Don\xE2\x80\x99t miss"},  // emoji and ’ stay
        {"\x1B[2Jgone", "\\x1B[2Jgone"},
        {std::string("a\0b\r\n\x7F", 6), "a\\x00b\\x0D\\x0A\\x7F"},
        {"\xC2\x9B" "31m", "\\xC2\\x9B31m"},                        // U+009B, the one-byte CSI
        {"\x9B" "31m \xFF", "\\x9B31m \\xFF"},                       // bytes that are not UTF-8
        {"\xC0\x9B", "\\xC0\\x9B"},                                // an overlong form
        {"\xE2\x80", "\\xE2\\x80"},                                // a cut character
        {"C:\\saves", "C:\\\\saves"},
    };
    // The failure message shows the escaped form, as the raw text holds control bytes.
    for (const Case& c : cases) EXPECT_EQ(TextRules::Printable(c.text), c.printed) << c.printed;
}

}  // namespace
}  // namespace game
