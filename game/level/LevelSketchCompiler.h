// Compiles a level sketch (assets/levels/*.txt) into the JSON level file the game reads,
// which also opens in the Tiled map editor. Solid ground is derived from the map grid's
// solid cells; pipes and extra outlines come from their sections.
#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonErrors.h"

namespace game {

struct SketchOptions {
    // Where the art sources lie, seen from the folder the compiled file will be in; used only
    // for the pictures the editor shows.
    std::string artFolder = "../art";
};

struct SketchCompileResult {
    std::string mapName;          // "level1_1"
    std::string json;             // empty when there are problems
    engine::JsonErrors problems;  // "<sketch>:<line>[:<column>]: what is wrong"

    bool Ok() const { return problems.Empty(); }
};

class LevelSketchCompiler final {
public:
    LevelSketchCompiler() = delete;

    // `sourceName` names the sketch in messages; without a name in [level] the map name is
    // the file name without folder and extension.
    static SketchCompileResult Compile(std::string_view sketchText, const std::string& sourceName,
                                       const SketchOptions& options = {});
};

}  // namespace game
