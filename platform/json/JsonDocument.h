// A parsed JSON text (a level file, the settings file), and the way in to reading it.
//
//   const auto result = JsonDocument::Parse(text, "level1_1.json");
//   if (!result.Ok()) {
//       Log::Error(result.Error().Text());  // "level1_1.json:3:7: syntax error ..."
//       return;
//   }
//   JsonErrors errors;
//   const JsonValue player = result.Document().Root().Get("player");
//   const std::optional<double> x = player.Get("x").ReadDouble(errors);
//   const int lives = player.Get("lives").AsInt(3);
//   if (!errors.Empty()) Log::Error(errors.Text());
//
// Parse never throws. Besides syntax errors it rejects numbers too large for a double and
// nesting deeper than kMaxDepth: no game file comes near it, and a limit keeps a broken or
// hostile file from exhausting the stack of code that walks the tree.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonParseError.h"
#include "platform/json/JsonValue.h"

namespace engine {

struct JsonTree;

class JsonDocument final {
public:
    class ParseResult;

    static constexpr std::size_t kMaxDepth = 256;

    static ParseResult Parse(std::string_view text, std::string sourceName);

    JsonDocument();  // holds no value: its root is missing

    JsonValue Root() const;
    const std::string& SourceName() const;

private:
    explicit JsonDocument(std::shared_ptr<const JsonTree> tree);

    std::shared_ptr<const JsonTree> tree_;
};

class JsonDocument::ParseResult final {
public:
    bool Ok() const { return !error_.has_value(); }
    // After a failure this is a document whose root is missing, so code that reads it anyway
    // gets defaults and errors, never a crash.
    const JsonDocument& Document() const { return document_; }
    // After success, an error with an empty message.
    const JsonParseError& Error() const;

private:
    friend class JsonDocument;
    ParseResult(JsonDocument document, std::optional<JsonParseError> error);

    JsonDocument document_;
    std::optional<JsonParseError> error_;
};

}  // namespace engine
