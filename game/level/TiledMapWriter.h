// Writes a TiledMap as the JSON level file the game reads. The same text opens in the Tiled
// map editor (format 1.8): it carries the keys the editor needs besides the game's own.
#pragma once

#include <string>

#include "game/level/TiledMap.h"

namespace game {

class TiledMapWriter final {
public:
    TiledMapWriter() = delete;

    static constexpr const char* kColliderLayer = "Collider";
    static constexpr const char* kPipeLayer = "Chui ong";

    static std::string Write(const TiledMap& map);
};

}  // namespace game
