// What the level builder did with one non-empty cell of the "Map", "Item" or "Monster"
// layer: which template it asked for and whether that template exists, and where the
// instance went (or would have gone). Kept for the "level dump" listing and for tests.
#pragma once

#include <string>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Vector.h"

namespace game {

struct MapPlacement {
    enum class Kind { Tile, Object, Enemy };

    Kind kind = Kind::Tile;
    int column = 0;
    int row = 0;
    int id = 0;                // the cell's value
    std::string templateName;  // catalogue field ("templateCoin"); the sprite for a tile
    bool spawned = false;      // false: the template is not registered, nothing was placed
    engine::Vector3 position;
    engine::ObjectHandle instance;
};

}  // namespace game
