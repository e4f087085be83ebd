// Parsing: where syntax errors are reported, and inputs that must not bring the game down.
#include "platform/json/JsonDocument.h"

#include <gtest/gtest.h>

#include "platform/json/JsonErrors.h"

namespace engine {
namespace {

// Line and column both start at 1. The message part is searched for within the message, so the
// rest of the wording may change.
struct ParseErrorCase {
    std::string name;
    std::string text;
    std::size_t line;
    std::size_t column;
    std::string messagePart;
};

// GoogleTest finds this function through the namespace of the type, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ParseErrorCase& parseCase, std::ostream* out) { *out << parseCase.name; }

class JsonParseErrorTest : public testing::TestWithParam<ParseErrorCase> {};

TEST_P(JsonParseErrorTest, ReportsLineColumnAndCause) {
    const ParseErrorCase& c = GetParam();
    const auto result = JsonDocument::Parse(c.text, "level1_1.json");
    ASSERT_FALSE(result.Ok());
    const JsonParseError& error = result.Error();
    EXPECT_EQ(error.sourceName, "level1_1.json");
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find("json.exception"), std::string::npos) << "library prefix left in: " << error.message;
    EXPECT_EQ(error.Text(), "level1_1.json:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": " + error.message);
    // A failed parse still hands out a document, and its root reads as a missing value.
    EXPECT_FALSE(result.Document().Root().Exists());
}

// The column is where parsing could not go on. In BadLiteral the letters of "tru" fill columns 7
// to 9 and the brace at 10 breaks the word; in UnclosedString the text ends after column 9, so 10
// is reported; an overflowing number is reported at its last digit, column 11. TooDeep fails at
// the first bracket beyond the limit. The case names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonParseErrorTest,
    testing::Values(
        ParseErrorCase{"Empty", "", 1, 1, "unexpected end of input"},
        ParseErrorCase{"BadLiteral", R"({"a": tru})", 1, 10, "invalid literal"},
        ParseErrorCase{"TrailingComma", "{\n  \"a\": 1,\n}", 3, 1, "unexpected '}'"},
        ParseErrorCase{"UnclosedString", "{\"layers\": [\n  \"ground", 2, 10, "missing closing quote"},
        ParseErrorCase{"TextAfterValue", "[1] 2", 1, 5, "expected end of input"},
        // Columns count characters: each "é" is two bytes but one column.
        ParseErrorCase{"ColumnAfterUtf8", "[\"\xC3\xA9t\xC3\xA9\", x]", 1, 9, "invalid literal"},
        ParseErrorCase{"InvalidUtf8", "[\"a\xFF\"]", 1, 4, "ill-formed UTF-8"},
        ParseErrorCase{"NumberTooLarge", "{\n \"x\": 1e400}", 2, 11, "number overflow"},
        ParseErrorCase{"TooDeep", std::string(300, '['), 1, JsonDocument::kMaxDepth + 1, "nesting deeper than 256"}),
    [](const testing::TestParamInfo<ParseErrorCase>& param) { return param.param.name; });

TEST(JsonDocumentTest, ReadingAFailedDocumentGivesDefaultsAndSaysWhy) {
    const auto result = JsonDocument::Parse("{", "settings.json");
    ASSERT_FALSE(result.Ok());
    const JsonValue volume = result.Document().Root().Get("audio").Get("volume");
    EXPECT_EQ(volume.AsInt(7), 7);
    JsonErrors errors;
    EXPECT_FALSE(volume.ReadInt(errors));
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.Messages()[0],
              "settings.json: audio.volume: missing, expected an integer (the document did not parse)");
}

TEST(JsonDocumentTest, SuccessHasNoError) {
    const auto result = JsonDocument::Parse(" {\"a\": [1, 2]} \n", "ok.json");
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    EXPECT_TRUE(result.Error().message.empty());
    EXPECT_EQ(result.Document().SourceName(), "ok.json");
    EXPECT_EQ(result.Document().Root().Get("a").Size(), 2u);
}

TEST(JsonDocumentTest, NestingUpToTheLimitIsAccepted) {
    // Only containers count towards the depth: the 7 inside 256 arrays is still accepted, and 256
    // index steps lead to it.
    const std::size_t depth = JsonDocument::kMaxDepth;
    const auto result = JsonDocument::Parse(std::string(depth, '[') + "7" + std::string(depth, ']'), "deep.json");
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    JsonValue value = result.Document().Root();
    for (std::size_t i = 0; i < depth; ++i) value = value[0];
    EXPECT_EQ(value.AsInt(0), 7);
}

TEST(JsonDocumentTest, HostileNestingFailsCleanly) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::vector<std::string> texts{repeat("[", 1000000), repeat("{\"a\":", 200000), repeat("[{\"k\":", 100000)};
    for (const std::string& text : texts) {
        const auto result = JsonDocument::Parse(text, "deep.json");
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Error().message.find("nesting deeper than"), std::string::npos) << result.Error().message;
        EXPECT_EQ(result.Error().line, 1u);
    }
}

TEST(JsonDocumentTest, HugeInputParses) {
    constexpr int count = 50000;
    std::string text = "{\"objects\": [";
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text.append("{\"x\": ").append(std::to_string(i)).append(", \"y\": 0.5}");
    }
    text += "], \"blob\": \"" + std::string(2 * 1024 * 1024, 'b') + "\"}";

    const auto result = JsonDocument::Parse(text, "huge.json");
    ASSERT_TRUE(result.Ok()) << result.Error().Text();
    const JsonValue objects = result.Document().Root().Get("objects");
    ASSERT_EQ(objects.Size(), static_cast<std::size_t>(count));
    // The default -1 cannot be mistaken for the expected 49999, so a lost last element would show.
    EXPECT_EQ(objects[count - 1].Get("x").AsInt(-1), count - 1);
    EXPECT_EQ(result.Document().Root().Get("blob").AsString("").size(), 2u * 1024u * 1024u);
}

}  // namespace
}  // namespace engine
