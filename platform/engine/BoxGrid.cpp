/*
 * Builds the grid in compressed form: the bounds of the finite boxes, a cell size that keeps the
 * cell count within the cap, then one array of entries with the start of each cell. Boxes that are
 * not finite or cover too many cells go to large_ instead. Boxes are placed with Cover, the
 * mapping queries use too, so both agree on the cells.
 */
#include "platform/engine/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsFinite(const BoxGrid::Box& box) {
    return std::isfinite(box.lower.x) && std::isfinite(box.lower.y) && std::isfinite(box.upper.x) &&
           std::isfinite(box.upper.y);
}

}  // namespace

void BoxGrid::Clear() {
    columns_ = 0;
    rows_ = 0;
    lastColumn_ = 0.0f;
    lastRow_ = 0.0f;
    boxCount_ = 0;
    cellStart_.clear();
    entries_.clear();
    large_.clear();
}

void BoxGrid::Build(const std::vector<Box>& boxes, float cellSize) {
    Clear();
    boxCount_ = boxes.size();
    Vector2 lower{INFINITY, INFINITY};
    Vector2 upper{-INFINITY, -INFINITY};
    for (const Box& box : boxes) {
        if (!IsFinite(box)) continue;
        lower = {std::min(lower.x, box.lower.x), std::min(lower.y, box.lower.y)};
        upper = {std::max(upper.x, box.upper.x), std::max(upper.y, box.upper.y)};
    }
    // Without a finite box lower.x is still INFINITY and the first test fails; the negated form
    // also catches a cell size that is NaN.
    if (!(lower.x <= upper.x) || !(cellSize > 0.0f)) {
        // Nothing finite to place: whatever there is, every query visits.
        for (std::uint32_t i = 0; i < boxes.size(); ++i) large_.push_back(i);
        return;
    }
    // Whole cells over the bounds, growing the cells until there are few enough of them.
    const auto count = [&](float extent, float size) {
        // The extra cell takes in the upper bound: extent 2.0 at size 0.5 gives 4 + 1 = 5. Doubles
        // keep a huge count from overflowing before the cap applies.
        return std::max(1.0, std::floor(static_cast<double>(extent) / static_cast<double>(size)) + 1.0);
    };
    double columns = count(upper.x - lower.x, cellSize);
    double rows = count(upper.y - lower.y, cellSize);
    // 1000 by 1000 cells become about 500 by 500, which is 250,000 and below the cap of 262,144.
    while (columns * rows > static_cast<double>(kMostCells)) {
        cellSize *= 2.0f;
        columns = count(upper.x - lower.x, cellSize);
        rows = count(upper.y - lower.y, cellSize);
    }
    origin_ = lower;
    cellSize_ = cellSize;
    inverseCell_ = 1.0f / cellSize;
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
    lastColumn_ = static_cast<float>(columns_ - 1);
    lastRow_ = static_cast<float>(rows_ - 1);

    // Two passes: count the entries of each cell, then place them.
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    std::vector<bool> inGrid(boxes.size(), false);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        if (!IsFinite(box) || Cover(box.lower, box.upper).count() > kMostCellsPerBox) {
            large_.push_back(i);
            continue;
        }
        inGrid[i] = true;
        const Cells cover = Cover(box.lower, box.upper);
        for (int y = cover.y0; y <= cover.y1; ++y) {
            for (int x = cover.x0; x <= cover.x1; ++x) {
                // Counting cell c at c + 1 lets the running sum turn counts into starts: 2, 0, 3
                // is stored as 0, 2, 0, 3 and becomes 0, 2, 2, 5.
                ++cellStart_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) +
                             static_cast<std::size_t>(x) + 1];
            }
        }
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    entries_.resize(cellStart_[cells]);
    // A copy of the starts moves on as entries are placed, so cellStart_ keeps its values.
    std::vector<std::uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (!inGrid[i]) continue;
        const Cells cover = Cover(boxes[i].lower, boxes[i].upper);
        for (int y = cover.y0; y <= cover.y1; ++y) {
            for (int x = cover.x0; x <= cover.x1; ++x) {
                const std::size_t cell =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x);
                entries_[filled[cell]++] = i;
            }
        }
    }
}

}  // namespace engine
