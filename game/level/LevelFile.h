// What a level file holds, as the game reads it: the map size, the solid polygons of every
// "Collider" layer, the pipes of every "Chui ong" layer, and the last "bg", "Map", "Item"
// and "Monster" grid layers. Positions are in world units from the map origin (the top-left
// corner of cell (0, 0)), x to the right and y up; the file's pixels are 100 to the unit
// with y down. LevelFileReader makes these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/level/PipeRoute.h"
#include "platform/engine/Vector.h"

namespace game {

// One "Collider" object: a closed solid outline. Empty for an object without "polygon".
struct LevelPolygon {
    std::size_t layerIndex = 0;  // where it came from: layers[layerIndex].objects[objectIndex]
    std::size_t objectIndex = 0;
    std::vector<engine::Vector2> points;
};

// One "Chui ong" object.
struct LevelPipe {
    std::size_t layerIndex = 0;
    std::size_t objectIndex = 0;
    engine::Vector2 center;  // of the rectangle
    engine::Vector2 size;    // of its trigger box
    bool hasRouteCode = false;
    std::string routeCode;  // the last "Level" property's value
    PipeRoute route;
    bool isHorizontal = false;  // the last property is named "Ngang"
    std::string lastPropertyName;  // empty without properties
};

struct LevelGridLayer {
    std::size_t layerIndex = 0;
    std::vector<int> data;  // width × height entries, row-major from the top-left; 0 is empty
};

class LevelFile final {
public:
    static constexpr float kCellSize = 0.56f;  // world units per cell
    static constexpr int kCellPixels = 56;
    static constexpr double kPixelsPerUnit = 100.0;

    int width = 0;                        // columns
    int height = 0;                       // rows
    std::vector<LevelPolygon> colliders;  // every "Collider" layer, in file order
    std::vector<LevelPipe> pipes;         // every "Chui ong" layer, in file order
    std::optional<LevelGridLayer> bg;
    std::optional<LevelGridLayer> map;
    std::optional<LevelGridLayer> item;
    std::optional<LevelGridLayer> monster;
    // The tile theme the map asks for by name (the map's custom property "theme"); empty for
    // the theme its world and level number give it.
    std::string theme;

    // The centre of cell (column, row) from the map origin.
    static engine::Vector2 CellCenter(int column, int row);
    // The value of a grid layer at a cell; 0 when the layer is absent or the cell outside.
    int ValueAt(const std::optional<LevelGridLayer>& layer, int column, int row) const;
};

}  // namespace game
