// Where and why a JSON text failed to parse.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct JsonParseError {
    std::string sourceName;  // as given to JsonDocument::Parse, e.g. "level1_1.json"
    std::size_t line = 0;    // 1-based; 0 when the failure has no place in the text
    std::size_t column = 0;  // 1-based, in characters (UTF-8 code points), not bytes
    std::string message;     // e.g. "syntax error while parsing object key - unexpected '}'"

    // "level1_1.json:3:7: <message>", or "level1_1.json: <message>" without a place.
    std::string Text() const;
};

}  // namespace engine
