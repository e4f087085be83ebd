/*
 * Turns a level's outlines into a grid of ground cells once, in the constructor, and answers
 * questions about single cells from that grid and the level's item and monster layers. Solid
 * builds on Ground and adds the blocks standing in cells and those marked by Reveal. The level is
 * held by reference, so it must outlive this object.
 */
#include "game/level/LevelCells.h"

#include <algorithm>

namespace game {
namespace {

// Even-odd rule: the cell's centre is inside an outline when a ray to the right crosses
// its edges an odd number of times.
bool Encloses(const std::vector<engine::Vector2>& points, engine::Vector2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const engine::Vector2 a = points[i];
        const engine::Vector2 b = points[j];
        // Only an edge with one end above p.y and the other not above it counts, so a horizontal
        // edge never reaches the division and a shared vertex is not counted twice. For a square
        // from (0, 0) to (2, 2), the point (1, 1) crosses only the right edge and is inside; (3,
        // 1) crosses none.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

LevelCells::LevelCells(const LevelFile& level)
    : level_(level), width_(std::max(level.width, 0)), height_(std::max(level.height, 0)) {
    ground_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    revealed_.assign(ground_.size(), 0);
    for (const LevelPolygon& polygon : level.colliders) {
        if (polygon.points.size() < 3) continue;
        float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
        for (const engine::Vector2 p : polygon.points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        }
        const float cell = LevelFile::kCellSize;
        // The bounding box only limits the scan, with a cell to spare on each side; Encloses
        // decides. An outline from 2.5 to 5.5 cells scans columns 1 to 6. World y points up while
        // rows count down, hence the negated top and bottom.
        const int firstColumn = std::max(0, static_cast<int>(left / cell) - 1);
        const int lastColumn = std::min(width_ - 1, static_cast<int>(right / cell) + 1);
        const int firstRow = std::max(0, static_cast<int>(-top / cell) - 1);
        const int lastRow = std::min(height_ - 1, static_cast<int>(-bottom / cell) + 1);
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstColumn; c <= lastColumn; ++c) {
                if (Encloses(polygon.points, LevelFile::CellCenter(c, r))) {
                    ground_[static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c)] = 1;
                }
            }
        }
    }
}

bool LevelCells::Ground(int column, int row) const {
    // Columns are tested before rows, so a cell beside the map is solid even above or below it.
    if (column < 0 || column >= width_) return true;
    if (row < 0 || row >= height_) return false;
    return ground_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)] != 0;
}

bool LevelCells::Solid(int column, int row) const {
    if (Ground(column, row)) return true;
    // Ground has already answered for the sides, so only cells above or below the map leave here,
    // before the index is worked out.
    if (!Inside(column, row)) return false;
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column);
    return IsSolidItem(ItemAt(column, row)) || revealed_[index] != 0;
}

// Makes a cell solid whatever item it holds; repeated calls change nothing more.
void LevelCells::Reveal(int column, int row) {
    if (!Inside(column, row)) return;
    revealed_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)] = 1;
}

int LevelCells::ItemAt(int column, int row) const { return level_.ValueAt(level_.item, column, row); }
int LevelCells::MonsterAt(int column, int row) const { return level_.ValueAt(level_.monster, column, row); }

bool LevelCells::IsSolidItem(int id) {
    switch (id) {
        case 5: case 7: case 24: case 33: case 36: case 37: case 38: case 39: case 58: return true;
        default: return false;
    }
}

bool LevelCells::IsRewardBlock(int id) {
    switch (id) {
        case 7: case 36: case 37: case 38: case 39: case 40: case 46: case 47: case 48: case 50: return true;
        default: return false;
    }
}

// These ids are all reward blocks too, but none is in IsSolidItem, so such a cell counts as open
// until Reveal marks it, unless ground covers it.
bool LevelCells::IsHiddenBlock(int id) {
    switch (id) {
        case 40: case 46: case 47: case 48: case 50: return true;
        default: return false;
    }
}

}  // namespace game
