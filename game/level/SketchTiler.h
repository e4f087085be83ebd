// Picks the tile of each ground and platform cell of a sketch from its neighbours, so that a
// sketch only marks where ground is and the map still gets its edges and corners. Tile
// numbers follow the art's tile list: 1-9 a 3 x 3 ground block, 11-13 a platform's ends
// and middle, 16 the inner corner where a wall rises from a ground top on its right, 17-24
// the pieces of pipes two cells thick (a standing pipe's mouth on its open top, a side
// pipe's on its open left end).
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
    // The same, where `sideways` (row-major like `cells`, or empty) marks the cells of pipes
    // the hero passes sideways: their pieces lie along the row, their mouth at the left.
    static std::vector<int> MapValues(const std::vector<const LegendEntry*>& cells, int width, int height,
                                      const std::vector<bool>& sideways);

    // The pipe pieces of the tile list.
    static constexpr int kPipeMouthLeft = 17;
    static constexpr int kPipeMouthRight = 18;
    static constexpr int kPipeBodyLeft = 19;
    static constexpr int kPipeBodyRight = 20;
    static constexpr int kSidePipeMouthTop = 21;
    static constexpr int kSidePipeMouthBottom = 22;
    static constexpr int kSidePipeBodyTop = 23;
    static constexpr int kSidePipeBodyBottom = 24;
};

}  // namespace game
