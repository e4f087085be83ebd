// A level sketch as written: character grids (one character per cell, one grid per layer),
// the legend, pipes and extra solid outlines, each remembered with its line so that the
// compiler's messages point into the sketch. The format is described in
// assets/levels/README.md.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/level/SketchLegend.h"
#include "platform/json/JsonErrors.h"

namespace game {

struct SketchGrid {
    std::vector<std::string> rows;
    std::vector<int> lines;  // the sketch line of each row
};

// A pipe's rectangle in cells: top-left cell, width and height, and its route code.
struct SketchPipe {
    int line = 0;
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;
    std::string routeCode;
    bool horizontal = false;
};

// An extra solid outline; corners in cells from the map's top-left corner (3.5 is half-way
// through the fourth cell).
struct SketchPolygon {
    int line = 0;
    std::vector<std::pair<double, double>> corners;
};

class LevelSketch final {
public:
    std::string name;  // the map name, e.g. "level1_1"; empty when the sketch gives none
    std::string theme;  // the tile theme asked for by name; empty for the one its world gives
    int themeLine = 0;
    SketchLegend legend = SketchLegend::Default();
    std::array<std::optional<SketchGrid>, 4> grids;  // by SketchLayer
    std::vector<SketchPipe> pipes;
    std::vector<SketchPolygon> colliders;

    const std::optional<SketchGrid>& Grid(SketchLayer layer) const { return grids[static_cast<std::size_t>(layer)]; }

    // Adds a message "<sourceName>:<line>: ..." for every line it cannot take.
    static LevelSketch Parse(std::string_view text, const std::string& sourceName, engine::JsonErrors& problems);
};

}  // namespace game
