// Reads a level file (a JSON tile map) into a LevelFile. A file is either read whole or not
// at all: every problem is collected, each naming the file, the layer, the cell or object
// and what was wrong, so that one run of the checker lists all of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/level/LevelFile.h"
#include "platform/json/JsonErrors.h"

namespace game {

struct LevelReadResult {
    std::optional<LevelFile> level;  // only when the file has no problem
    engine::JsonErrors problems;

    bool Ok() const { return level.has_value(); }
};

class LevelFileReader final {
public:
    LevelFileReader() = delete;

    // `sourceName` names the file in every message ("level1_1.json").
    static LevelReadResult Read(std::string_view text, const std::string& sourceName);
};

}  // namespace game
