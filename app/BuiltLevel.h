// A level built headless for the level tools: its own engine, a catalogue holding just
// this level with the game's two themes, and the game scene's stage with the builder run.
// Made from a level file path or a map name of the build's compiled levels.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "platform/engine/Engine.h"

namespace app {

class BuiltLevel final {
public:
    // A path to a file, or a map name looked up as <assets>/levels/<name>.json. Null, with
    // the file and the problem written to `err`, when it cannot be read or built.
    static std::unique_ptr<BuiltLevel> FromSource(const std::string& source, std::ostream& err);

    engine::Engine& engine() { return *engine_; }
    game::LevelStage& stage() { return *stage_; }
    const std::string& sourcePath() const { return sourcePath_; }
    const std::string& assetFolder() const { return assetFolder_; }

private:
    BuiltLevel() = default;
    static std::string ResolvePath(const std::string& source, const std::string& assetFolder);

    std::string sourcePath_;
    std::string assetFolder_;
    std::unique_ptr<engine::Engine> engine_;
    game::MapAssetManager catalogue_;
    std::unique_ptr<game::LevelStage> stage_;
};

}  // namespace app
