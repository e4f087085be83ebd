// The level file `--play --level FILE` opens in the window: a compiled level (the JSON that
// `level compile` writes) from anywhere, such as a test or development level, played as the
// world its file name names ("level8_3.json" is world 8_3).
#pragma once

#include <string>

namespace game {
class MapAssetManager;
}

namespace app {

class PlayLevelFile final {
public:
    PlayLevelFile() = delete;

    // Adds the file to the catalogue and gives the world id to play in `worldId`. False,
    // with the file and the problem in `error`, when it cannot be read, its name is no map
    // name, or the catalogue already holds a map of that name.
    static bool AddTo(game::MapAssetManager& catalogue, const std::string& path, std::string& worldId,
                      std::string& error);
};

}  // namespace app
