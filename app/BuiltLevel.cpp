/*
 * Takes a level from a path or map name to a loaded stage with no window. FromSource resolves the
 * path, reads and parses the text, then makes the engine and stage and loads the map. A failed
 * read, parse or load writes to `err` and returns null, and the half-made object is freed by its
 * unique_ptr.
 */
#include "app/BuiltLevel.h"

#include <cstdlib>
#include <filesystem>

#include "app/CommandLine.h"
#include "game/data/Context.h"
#include "game/gameplay/GameTemplates.h"
#include "game/level/LevelFileReader.h"
#include "game/level/MapLoader.h"
#include "platform/engine/TextFile.h"

namespace app {

std::string BuiltLevel::ResolvePath(const std::string& source, const std::string& assetFolder) {
    // An existing file wins over a map name. The path built for a name is not checked here, so a
    // missing level is reported when its text is read.
    if (std::filesystem::is_regular_file(source)) return source;
    return (std::filesystem::path(assetFolder) / "levels" / (source + ".json")).string();
}

std::unique_ptr<BuiltLevel> BuiltLevel::FromSource(const std::string& source, std::ostream& err) {
    std::unique_ptr<BuiltLevel> built(new BuiltLevel());
    built->assetFolder_ = ChooseAssetFolder("", std::getenv("QUILLORUN_ASSETS")).path;
    built->sourcePath_ = ResolvePath(source, built->assetFolder_);
    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(built->sourcePath_, error);
    if (!text) {
        err << "error: " << error << "\n";
        return nullptr;
    }
    // The map is loaded under the file's bare name: `levels/level8_3.json` gives `level8_3`.
    const std::string mapName = std::filesystem::path(built->sourcePath_).stem().string();
    const game::LevelReadResult read = game::LevelFileReader::Read(*text, built->sourcePath_);
    if (!read.Ok()) {
        for (const std::string& message : read.problems.Messages()) err << "error: " << message << "\n";
        return nullptr;
    }
    built->catalogue_ = game::MapAssetManager::WithDefaultThemes();
    built->engine_ = std::make_unique<engine::Engine>();
    // The stage is handed the engine and the catalogue, so both must be filled in first.
    built->stage_ = std::make_unique<game::LevelStage>(*built->engine_, built->catalogue_);
    game::GameTemplates::RegisterAll(*built->engine_);
    // A tool run starts the map fresh, not as an arrival through a pipe.
    game::Context::isOutPipe = false;
    if (!built->stage_->mapLoader().LoadMap(mapName, *read.level)) {
        err << "error: " << built->sourcePath_ << ": the level builder refused it (see the log)\n";
        return nullptr;
    }
    return built;
}

}  // namespace app
