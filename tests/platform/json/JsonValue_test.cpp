// Walking a parsed document, typed reads with defaults, and the errors checked reads report.
#include "platform/json/JsonValue.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/json/JsonDocument.h"
#include "platform/json/JsonErrors.h"

namespace engine {
namespace {

// Shared input for the tests below, with values chosen at the edges: 45.0 is written as a decimal
// but is whole, 3000000000 is whole but too large for an int, and 1e39 fits a double but not a
// float. The keys of "tiles" are out of order, and two of them cannot be written as plain names in
// a path.
constexpr const char* kLevel = R"({
  "name": "Level 1-1",
  "time": 400,
  "gravity": 112.5,
  "whole": 45.0,
  "negative": -12,
  "big": 3000000000,
  "huge": 1e39,
  "night": false,
  "music": null,
  "layers": [
    {"name": "ground", "objects": [{"x": 45, "y": 112.5, "kind": "coin"}, {"x": "abc"}]},
    {"name": "sky", "objects": []}
  ],
  "tiles": {"z": 1, "a b": 2, "m": 3, "q\"k": 4}
})";

JsonDocument ParseLevel() {
    const auto result = JsonDocument::Parse(kLevel, "level1_1.json");
    // EXPECT and not ASSERT, because a fatal GoogleTest check may only stand in a function that
    // returns void.
    EXPECT_TRUE(result.Ok()) << result.Error().Text();
    return result.Document();
}

class JsonValueTest : public testing::Test {
protected:
    // Must be declared before root, which is initialised from it.
    JsonDocument document = ParseLevel();
    JsonValue root = document.Root();
};

// Every step adds its piece to the path, a key after a dot and an index in brackets, and At(0)
// writes the same as [0]. Where puts the source name in front and shows the empty path of the top
// value as (root).
TEST_F(JsonValueTest, WalksNestedObjectsAndArraysKeepingThePath) {
    const JsonValue layers = root.Get("layers");
    ASSERT_TRUE(layers.IsArray());
    EXPECT_EQ(layers.Size(), 2u);
    const JsonValue x = layers[0].Get("objects").At(0).Get("x");
    EXPECT_EQ(x.AsInt(0), 45);
    EXPECT_EQ(x.Path(), "layers[0].objects[0].x");
    EXPECT_EQ(x.Where(), "level1_1.json: layers[0].objects[0].x");
    EXPECT_EQ(root.Where(), "level1_1.json: (root)");

    std::vector<std::string> names;
    for (const JsonValue& layer : layers.Elements()) names.push_back(layer.Path() + "=" + layer.Get("name").AsString(""));
    EXPECT_EQ(names, (std::vector<std::string>{"layers[0]=ground", "layers[1]=sky"}));

    std::vector<std::string> members;
    // Members come sorted by key and not in the order of the text, where z stands first. A key
    // with a space or a quote is written in brackets and quotes, with its own quotes escaped, so
    // that the path stays readable without doubt.
    for (const JsonMember& member : root.Get("tiles").Members()) {
        members.push_back(member.key + " " + member.value.Path() + " " + std::to_string(member.value.AsInt(0)));
    }
    EXPECT_EQ(members, (std::vector<std::string>{"a b tiles[\"a b\"] 2", "m tiles.m 3", "q\"k tiles[\"q\\\"k\"] 4",
                                                 "z tiles.z 1"}));
    EXPECT_TRUE(root.Has("tiles"));
    EXPECT_FALSE(root.Has("player"));
    EXPECT_FALSE(layers.Has("name"));  // Has on an array is simply false
    // Asking a string for elements, or an array for members, gives an empty list, so a loop over a
    // value of the wrong type simply does not run.
    EXPECT_TRUE(root.Get("name").Elements().empty());
    EXPECT_TRUE(layers.Members().empty());
    EXPECT_EQ(root.Get("name").Size(), 0u);
}

struct TypeCase {
    std::string key;
    std::string expected;  // the type queries that hold: o=object a=array s=string n=number i=int b=bool z=null
};

// The letters are collected in the order of the checks below, so the expected text must keep that
// order: "ni", not "in". A whole number counts as an integer only if it fits an int, which is why
// 45.0 does and 3000000000 does not. A null value exists and a missing one does not, and a missing
// value answers no to every type query.
TEST_F(JsonValueTest, TypeQueries) {
    const std::vector<TypeCase> cases{
        {"name", "s"},   {"time", "ni"},     {"gravity", "n"}, {"whole", "ni"}, {"negative", "ni"},
        {"big", "n"},    {"huge", "n"},      {"night", "b"},   {"music", "z"},  {"layers", "a"},
        {"tiles", "o"},  {"missing", ""},
    };
    for (const TypeCase& c : cases) {
        const JsonValue value = root.Get(c.key);
        std::string found;
        if (value.IsObject()) found += 'o';
        if (value.IsArray()) found += 'a';
        if (value.IsString()) found += 's';
        if (value.IsNumber()) found += 'n';
        if (value.IsInt()) found += 'i';
        if (value.IsBool()) found += 'b';
        if (value.IsNull()) found += 'z';
        EXPECT_EQ(found, c.expected) << c.key;
        EXPECT_EQ(value.Exists(), c.key != "missing") << c.key;
    }
}

// An unchecked read never converts between types and never rounds or clips: whatever does not fit
// gives the default. The same value can therefore succeed in one type and fall back in another, as
// 3000000000 does for double and int.
TEST_F(JsonValueTest, TypedReadsFallBackToTheDefault) {
    EXPECT_EQ(root.Get("time").AsInt(-1), 400);
    EXPECT_EQ(root.Get("whole").AsInt(-1), 45);
    EXPECT_EQ(root.Get("negative").AsInt(0), -12);
    EXPECT_EQ(root.Get("gravity").AsInt(-1), -1);  // 112.5 is not cut to 112
    EXPECT_EQ(root.Get("big").AsInt(-1), -1);
    EXPECT_EQ(root.Get("name").AsInt(-1), -1);
    EXPECT_EQ(root.Get("missing").AsInt(-1), -1);

    EXPECT_EQ(root.Get("gravity").AsDouble(0.0), 112.5);
    EXPECT_EQ(root.Get("time").AsDouble(0.0), 400.0);
    EXPECT_EQ(root.Get("big").AsDouble(0.0), 3000000000.0);
    EXPECT_EQ(root.Get("gravity").AsFloat(0.0f), 112.5f);
    EXPECT_EQ(root.Get("huge").AsFloat(-1.0f), -1.0f);  // beyond float range
    EXPECT_EQ(root.Get("huge").AsDouble(0.0), 1e39);
    EXPECT_EQ(root.Get("music").AsDouble(-1.0), -1.0);

    EXPECT_EQ(root.Get("name").AsString("none"), "Level 1-1");
    EXPECT_EQ(root.Get("time").AsString("none"), "none");
    EXPECT_FALSE(root.Get("night").AsBool(true));
    // Null gives the default here; it is not taken as false.
    EXPECT_TRUE(root.Get("music").AsBool(true));
    EXPECT_TRUE(root.Get("time").AsBool(true));
}

TEST_F(JsonValueTest, CheckedReadsReturnValuesWithoutErrors) {
    JsonErrors errors;
    EXPECT_EQ(root.Get("time").ReadInt(errors), 400);
    EXPECT_EQ(root.Get("layers")[0].Get("objects")[0].Get("y").ReadDouble(errors), 112.5);
    EXPECT_EQ(root.Get("gravity").ReadFloat(errors), 112.5f);
    EXPECT_EQ(root.Get("name").ReadString(errors), "Level 1-1");
    // An empty result would not equal false, so this also shows that a value came back.
    EXPECT_EQ(root.Get("night").ReadBool(errors), false);
    EXPECT_TRUE(root.ExpectObject(errors));
    EXPECT_TRUE(root.Get("layers").ExpectArray(errors));
    EXPECT_TRUE(errors.Empty()) << errors.Text();
}

// The reads return different types, so each case reduces its result to a bool and they all fit in
// one table.
struct CheckedReadCase {
    std::string name;
    std::function<bool(const JsonValue& root, JsonErrors& errors)> read;  // true when a value came back
    std::string message;
};

// A message is made of the source name, the path, what was expected and what was found. If a value
// is missing because an earlier step failed, the part in brackets names the first step that did:
// for player.spawn[0] that is player, not spawn. A key missing directly from an existing object
// needs no such note. A whole number out of range is told the range, while 112.5 is only told that
// an integer was expected.
TEST_F(JsonValueTest, CheckedReadErrorsNameThePathAndWhatWasFound) {
    const std::vector<CheckedReadCase> cases{
        {"string for number", [](const JsonValue& r, JsonErrors& e) { return r.Get("layers")[0].Get("objects")[1].Get("x").ReadDouble(e).has_value(); },
         "level1_1.json: layers[0].objects[1].x: expected a number, found string \"abc\""},
        {"decimal for int", [](const JsonValue& r, JsonErrors& e) { return r.Get("gravity").ReadInt(e).has_value(); },
         "level1_1.json: gravity: expected an integer, found number 112.5"},
        {"int out of range", [](const JsonValue& r, JsonErrors& e) { return r.Get("big").ReadInt(e).has_value(); },
         "level1_1.json: big: expected an integer from -2147483648 to 2147483647, found number 3000000000"},
        {"float out of range", [](const JsonValue& r, JsonErrors& e) { return r.Get("huge").ReadFloat(e).has_value(); },
         "level1_1.json: huge: expected a number within float range, found number 1e+39"},
        {"array for string", [](const JsonValue& r, JsonErrors& e) { return r.Get("layers").ReadString(e).has_value(); },
         "level1_1.json: layers: expected a string, found an array"},
        {"null for bool", [](const JsonValue& r, JsonErrors& e) { return r.Get("music").ReadBool(e).has_value(); },
         "level1_1.json: music: expected true or false, found null"},
        {"number for string", [](const JsonValue& r, JsonErrors& e) { return r.Get("time").ReadString(e).has_value(); },
         "level1_1.json: time: expected a string, found number 400"},
        {"object for array", [](const JsonValue& r, JsonErrors& e) { return r.Get("tiles").ExpectArray(e); },
         "level1_1.json: tiles: expected an array, found an object"},
        {"root not an array", [](const JsonValue& r, JsonErrors& e) { return r.ExpectArray(e); },
         "level1_1.json: (root): expected an array, found an object"},
        {"missing key", [](const JsonValue& r, JsonErrors& e) { return r.Get("start").ReadInt(e).has_value(); },
         "level1_1.json: start: missing, expected an integer"},
        {"below a missing key", [](const JsonValue& r, JsonErrors& e) { return r.Get("player").Get("spawn")[0].ReadDouble(e).has_value(); },
         "level1_1.json: player.spawn[0]: missing, expected a number (player is missing)"},
        {"index past the end", [](const JsonValue& r, JsonErrors& e) { return r.Get("layers")[5].Get("name").ReadString(e).has_value(); },
         "level1_1.json: layers[5].name: missing, expected a string (layers has 2 elements)"},
        {"index into empty array", [](const JsonValue& r, JsonErrors& e) { return r.Get("layers")[1].Get("objects")[0].Get("x").ReadInt(e).has_value(); },
         "level1_1.json: layers[1].objects[0].x: missing, expected an integer (layers[1].objects has 0 elements)"},
        {"key of a string", [](const JsonValue& r, JsonErrors& e) { return r.Get("name").Get("first").ReadString(e).has_value(); },
         "level1_1.json: name.first: missing, expected a string (name is string \"Level 1-1\", not an object)"},
        {"index of a number", [](const JsonValue& r, JsonErrors& e) { return r.Get("time")[0].ReadInt(e).has_value(); },
         "level1_1.json: time[0]: missing, expected an integer (time is number 400, not an array)"},
    };
    for (const CheckedReadCase& c : cases) {
        // A new list for each case, so that the count of one belongs to this read alone.
        JsonErrors errors;
        EXPECT_FALSE(c.read(root, errors)) << c.name;
        ASSERT_EQ(errors.Count(), 1u) << c.name;
        EXPECT_EQ(errors.Messages()[0], c.message) << c.name;
    }
}

// Cutting inside a character would put broken UTF-8 into the message. The leading "x" makes the
// case matter: with two-byte characters alone, 40 bytes would end exactly after the 20th, but with
// one byte in front the limit falls in the middle of it.
TEST(JsonValueStandaloneTest, LongStringsAreShortenedOnACharacterBoundary) {
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";  // 60 bytes of "é"
    const auto result = JsonDocument::Parse("{\"title\": \"x" + accents + "\"}", "level.json");
    ASSERT_TRUE(result.Ok());
    JsonErrors errors;
    EXPECT_FALSE(result.Document().Root().Get("title").ReadInt(errors));
    // 40 bytes shown: "x" and 19 whole "é", the 20th would be cut in half.
    std::string shown = "x";
    for (int i = 0; i < 19; ++i) shown += "\xC3\xA9";
    // The dots stand after the closing quote, so they cannot be taken for part of the string
    // itself.
    EXPECT_EQ(errors.Text(), "level.json: title: expected an integer, found string \"" + shown + "\"...\n");
}

// The result and its document are gone when the block ends, so the value must itself keep alive
// the data it points into, the source name and its path. Code may therefore keep a JsonValue
// without holding on to the document.
TEST(JsonValueStandaloneTest, ViewsOutliveTheirDocument) {
    JsonValue x;
    {
        const auto result = JsonDocument::Parse(R"({"player": {"x": 12.5}})", "level.json");
        x = result.Document().Root().Get("player").Get("x");
    }
    EXPECT_EQ(x.AsDouble(0.0), 12.5);
    EXPECT_EQ(x.Where(), "level.json: player.x");
}

// A value that was never read from a document behaves like a missing one: it can be walked
// further, gives defaults, and reports (no document) where the source name would stand.
TEST(JsonValueStandaloneTest, DefaultValueIsMissingAndSafe) {
    const JsonValue nothing;
    EXPECT_FALSE(nothing.Exists());
    EXPECT_EQ(nothing.Get("a")[3].AsInt(9), 9);
    EXPECT_EQ(nothing.Describe(), "nothing");
    JsonErrors errors;
    EXPECT_FALSE(nothing.ReadString(errors));
    EXPECT_EQ(errors.Text(), "(no document): (root): missing, expected a string\n");
}

// A repeated key is not a parse error. The later value replaces the earlier one, so the object has
// a single member.
TEST(JsonValueStandaloneTest, DuplicateKeyKeepsTheLastValue) {
    const auto result = JsonDocument::Parse(R"({"x": 1, "x": 2})", "dup.json");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Document().Root().Get("x").AsInt(0), 2);
    EXPECT_EQ(result.Document().Root().Size(), 1u);
}

// A message added with a value gets that value's place in front; a plain text is kept as it is.
// The limit applies to the stored messages only, while Count goes on counting. The first message
// and problems 1 to 99 fill the 100 places, and the five after them appear only as a number at the
// end of the text.
TEST(JsonErrorsTest, KeepsTheFirstMessagesAndCountsTheRest) {
    const auto result = JsonDocument::Parse("[1]", "many.json");
    ASSERT_TRUE(result.Ok());
    JsonErrors errors;
    errors.Add(result.Document().Root()[0], "must not be odd");
    for (std::size_t i = 1; i < JsonErrors::kMaxKept + 5; ++i) errors.Add("problem " + std::to_string(i));
    EXPECT_EQ(errors.Count(), JsonErrors::kMaxKept + 5);
    ASSERT_EQ(errors.Messages().size(), JsonErrors::kMaxKept);
    EXPECT_EQ(errors.Messages()[0], "many.json: [0]: must not be odd");
    const std::string text = errors.Text();
    EXPECT_TRUE(text.ends_with("problem 99\n... and 5 more\n")) << text.substr(text.size() - 60);
}

}  // namespace
}  // namespace engine

namespace {

// The result has one entry for each array element, so positions in the grid stay aligned even
// where a cell is wrong. Such a cell reads as 0 and its index goes into the list, which is the
// only way to tell it from a real 0 like the first cell. 7.0 is accepted as 7; 2.5, the string and
// the number too large for an int are listed as 3, 4 and 5.
TEST(JsonValueIntElements, ReadsAGridInOnePassAndListsTheCellsThatAreNotIntegers) {
    const auto parsed = engine::JsonDocument::Parse(R"({"data": [0, 45, 7.0, 2.5, "3", 3000000000, -2]})", "grid.json");
    ASSERT_TRUE(parsed.Ok());
    std::vector<std::size_t> wrong;
    const std::vector<int> values = parsed.Document().Root().Get("data").IntElements(wrong);
    EXPECT_EQ(values, (std::vector<int>{0, 45, 7, 0, 0, 0, -2}));
    EXPECT_EQ(wrong, (std::vector<std::size_t>{3, 4, 5}));
    std::vector<std::size_t> none;
    // A missing array gives no values and lists no wrong cells, so an empty list alone does not
    // prove that the data was there.
    EXPECT_TRUE(parsed.Document().Root().Get("missing").IntElements(none).empty());
    EXPECT_TRUE(none.empty());
}

}  // namespace
