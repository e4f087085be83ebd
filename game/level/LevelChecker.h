// Checks level files the way the game reads them, and more strictly: besides what makes a
// file unreadable it lists what would quietly go wrong in play (ids that place nothing,
// tiles a theme does not have, a pipe to a map that is no level, no way in or out). Every
// problem names the file and its place. The command line's "level check" prints these.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelFile.h"
#include "game/level/LevelSketchCompiler.h"
#include "platform/json/JsonErrors.h"

namespace game {

// One level of a set whose pipes are checked together.
struct CheckedLevel {
    std::string mapName;     // "level1_1"
    std::string sourceName;  // "level1_1.json", for the messages
    const LevelFile* level = nullptr;
};

class LevelChecker final {
public:
    LevelChecker() = delete;

    // Reads the text and checks it; no problems means the game can play it.
    static engine::JsonErrors CheckText(std::string_view text, const std::string& sourceName);
    // What "level check FILE" runs: a sketch (a ".txt" name) goes through CompileSketch;
    // any other name is checked as a level file.
    static engine::JsonErrors CheckSource(std::string_view text, const std::string& sourceName);
    // What "level compile" writes and "level check" passes for a sketch: it is compiled,
    // with its mistakes reported by line, and the file it compiles to is checked as above,
    // so a compiled file is one the game reads. On any problem the result has no json.
    static SketchCompileResult CompileSketch(std::string_view text, const std::string& sourceName,
                                             const SketchOptions& options = {});
    // The checks beyond reading, for a file that has been read.
    static void CheckLevel(const LevelFile& level, const std::string& sourceName, engine::JsonErrors& problems);
    // Pipes between the levels of a set: each entry pipe leads to a level of the set that
    // has an exit pipe for arrivals from the pipe's own map.
    static engine::JsonErrors CheckRoutes(const std::vector<CheckedLevel>& levels);
};

}  // namespace game
