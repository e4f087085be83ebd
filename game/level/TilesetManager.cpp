/*
 * Builds the sprite paths of one tile theme from its name and turns a map value into one of them.
 */
#include "game/level/TilesetManager.h"

#include <cstdio>

namespace game {

TilesetManager TilesetManager::ForTheme(std::string_view theme) {
    const std::string name(theme);
    TilesetManager tileset{name, "backgrounds/" + name + "/far", "backgrounds/" + name + "/near", name, {}};
    tileset.listSprite.reserve(kTilesPerTheme);
    for (int index = 1; index <= kTilesPerTheme; ++index) {
        const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
        tileset.listSprite.push_back("tiles/" + name + "/tile" + number);
    }
    return tileset;
}

const std::string* TilesetManager::SpriteFor(int mapValue) const {
    // Zero is turned away first because subtracting 1 from it would wrap around; with 24 sprites,
    // 24 gives listSprite[23] and 25 gives null.
    if (mapValue <= 0 || static_cast<std::size_t>(mapValue) > listSprite.size()) return nullptr;
    return &listSprite[static_cast<std::size_t>(mapValue) - 1];
}

}  // namespace game
