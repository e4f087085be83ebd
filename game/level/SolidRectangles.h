// Covers the solid cells of a grid with few rectangles, so a level's solid ground becomes a
// handful of collider shapes rather than one per cell.
#pragma once

#include <vector>

namespace game {

struct CellRectangle {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
};

class SolidRectangles final {
public:
    SolidRectangles() = delete;

    // Row by row from the top, each run of solid cells not yet covered grows downwards while
    // the same run is solid below. Every solid cell ends up in exactly one rectangle.
    static std::vector<CellRectangle> Cover(const std::vector<bool>& solid, int width, int height);
};

}  // namespace game
