// Picks the tile of each ground and platform cell of a sketch from its neighbours, so that a
// sketch only marks where ground is and the map still gets its edges and corners. Tile
// numbers follow the art's tile list: 1-9 a 3 x 3 ground block, 11-13 a platform's ends
// and middle, 16 the inner corner where a wall rises from a ground top on its right.
#pragma once

#include <vector>

#include "game/level/SketchLegend.h"

namespace game {

class SketchTiler final {
public:
    SketchTiler() = delete;

    // `cells` is the map grid row-major, null for an empty cell. Cells beyond the map's
    // edges count as ground, so ground runs on past the edges instead of showing a rim.
    static std::vector<int> MapValues(const std::vector<const LegendEntry*>& cells, int width, int height);
};

}  // namespace game
