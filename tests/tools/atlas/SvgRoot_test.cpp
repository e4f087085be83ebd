// Reading the root <svg> element's attributes and the pivot from a drawing's text.
#include "tools/atlas/SvgRoot.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace tools::atlas {
namespace {

// ParsePivot reports bad text through an empty optional, not an exception, so one table can hold
// both accepted and refused texts.
TEST(SvgRoot, ParsesPivotText) {
    struct Case {
        std::string text;
        std::optional<Pivot> pivot;
    };
    // The accepted rows separate the numbers by a space, a tab or a single comma with spaces
    // around it. The refused ones show that exactly two finite numbers must fill the whole text:
    // "0.5 0.5 0.5" has one too many, "50% 0" leaves a stray character, and "0.5,,0.5" has an
    // empty place between its commas.
    const Case cases[] = {
        {"0.5 0", Pivot{0.5, 0.0}},     {"0.25,1", Pivot{0.25, 1.0}},   {"  0.3 , 0.7  ", Pivot{0.3, 0.7}},
        {"1e-1\t0.5", Pivot{0.1, 0.5}}, {"-0.5 1.5", Pivot{-0.5, 1.5}},  // pivots outside the drawing are allowed (a
                                                                         // shadow's centre)
        {"0.5", std::nullopt},          {"0.5 0.5 0.5", std::nullopt},  {"", std::nullopt},
        {"a b", std::nullopt},          {"0.5.5 1", std::nullopt},      {"50% 0", std::nullopt},
        {"0.5,,0.5", std::nullopt},     {"nan 0", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Pivot> parsed = ParsePivot(c.text);
        // This check also guards the reads of c.pivot below: once both sides agree, a parsed value
        // means that the expected one exists too. A mismatch ends the whole test, so later rows
        // are not tried.
        ASSERT_EQ(parsed.has_value(), c.pivot.has_value()) << "\"" << c.text << "\"";
        if (!parsed) continue;
        EXPECT_DOUBLE_EQ(parsed->x, c.pivot->x) << c.text;
        EXPECT_DOUBLE_EQ(parsed->y, c.pivot->y) << c.text;
    }
}

TEST(SvgRoot, FindsTheRootPastThePrologAndReadsItsAttributes) {
    struct Case {
        std::string text;
        Pivot pivot;
    };
    // Each prolog holds a decoy: the comment has its own <svg> with pivot "9 9", and the DOCTYPE
    // has one inside an entity value. The reference &#x20; is a space, so "0.1&#x20;0.9" must be
    // decoded before it is split into numbers. The last root has a namespace prefix and no
    // data-pivot, which gives the centre, 0.5 0.5.
    const Case cases[] = {
        {R"(<svg width="10" height="20" data-pivot="0.5 0"/>)", {0.5, 0.0}},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- a <svg data-pivot=\"9 9\"> in a comment -->\n"
         "<svg xmlns='http://www.w3.org/2000/svg'\n   data-pivot = '0.2 0.8'>",
         {0.2, 0.8}},
        {"<!DOCTYPE svg [ <!ENTITY e \"<svg>\"> ]><svg data-pivot=\"0.1&#x20;0.9\">", {0.1, 0.9}},
        {R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="4">)", {0.5, 0.5}},
    };
    for (const Case& c : cases) {
        const SvgRoot root = SvgRoot::Parse(c.text);
        EXPECT_DOUBLE_EQ(root.pivot().x, c.pivot.x) << c.text;
        EXPECT_DOUBLE_EQ(root.pivot().y, c.pivot.y) << c.text;
    }
    const SvgRoot root = SvgRoot::Parse(R"(<svg width="56" title="a &amp; b &lt;c&gt;">)");
    EXPECT_EQ(root.Attribute("width"), "56");
    EXPECT_EQ(root.Attribute("title"), "a & b <c>");
    // A missing attribute is told apart from an empty one: it gives no value rather than "".
    EXPECT_EQ(root.Attribute("height"), std::nullopt);
}

TEST(SvgRoot, SaysWhatIsWrongWithABrokenRoot) {
    struct Case {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"", "no root element"},
        {"<html><svg>", "root element is <html>, not <svg>"},
        {"<svg width=\"3", "unterminated value of width"},
        {"<svg width=3>", "value of width is not quoted"},
        {"<svg width=\"1\" width=\"2\">", "attribute width appears twice"},
        {"<!-- never closed <svg>", "unterminated comment"},
        {"<svg data-pivot=\"middle\">", "data-pivot \"middle\" is not two numbers"},
        {"<svg title=\"&nbsp;\">", "unknown reference &nbsp;"},
        {"<svg width=\"1\"", "unterminated <svg> start tag"},
    };
    for (const Case& c : cases) {
        try {
            // Parsing and reading the pivot share one try block, so a row passes whichever of the
            // two calls throws.
            SvgRoot::Parse(c.text).pivot();
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.text << " -> " << error.what();
        }
    }
}

}  // namespace
}  // namespace tools::atlas
