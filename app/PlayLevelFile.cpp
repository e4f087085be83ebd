#include "app/PlayLevelFile.h"

#include <filesystem>
#include <optional>

#include "game/data/WorldId.h"
#include "game/level/MapAssetManager.h"
#include "platform/engine/TextFile.h"

namespace app {

bool PlayLevelFile::AddTo(game::MapAssetManager& catalogue, const std::string& path, std::string& worldId,
                          std::string& error) {
    const std::string mapName = std::filesystem::path(path).stem().string();
    // The map name picks the theme and the world the run is saved under, so it must be one
    // the game knows.
    if (!game::WorldId::IsMapName(mapName)) {
        error = path + ": the file name \"" + mapName +
                "\" is not \"level\" followed by a world id (such as level1_1.json or level11.json)";
        return false;
    }
    const std::optional<std::string> text = engine::ReadTextFile(path, error);
    if (!text) return false;
    if (!catalogue.AddTextMap(mapName + ".json", *text)) {
        error = path + ": the catalogue already holds a map called " + mapName;
        return false;
    }
    worldId = mapName.substr(game::WorldId::kMapPrefix.size());
    return true;
}

}  // namespace app
