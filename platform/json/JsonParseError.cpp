/*
 * Formats a parse failure as one line; a zero line omits the column too.
 */
#include "platform/json/JsonParseError.h"

namespace engine {

std::string JsonParseError::Text() const {
    if (line == 0) return sourceName + ": " + message;
    return sourceName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

}  // namespace engine
