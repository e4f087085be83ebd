// A uniform grid over a fixed set of boxes (the pieces of the level's static solids): tells
// which boxes may meet a small query box by looking only at the few cells that box covers.
// Built in one go from the boxes and rebuilt whenever they change; the physics world owns it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Vector.h"

namespace engine {

class BoxGrid final {
public:
    struct Box {
        Vector2 lower;
        Vector2 upper;
    };

    // One map cell: a body's probes then cover one or two cells each.
    static constexpr float kDefaultCellSize = 0.56f;
    // A box over more cells than this (a wall the height of the level, a whole floor) is kept
    // in a list of its own that every query visits, so that one huge box cannot fill the grid.
    static constexpr std::size_t kMostCellsPerBox = 256;
    // Past this the cells are made larger: a level far wider than its solids need stays small.
    static constexpr std::size_t kMostCells = std::size_t{1} << 18;

    // Indexes the boxes by their position in `boxes`; anything indexed before is forgotten.
    void Build(const std::vector<Box>& boxes, float cellSize = kDefaultCellSize);
    void Clear();

    std::size_t boxCount() const { return boxCount_; }
    int columns() const { return columns_; }
    float cellSize() const { return cellSize_; }

    // The cells a query box covers, as a block of columns and rows.
    struct Cells {
        int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
        // The cost of a query, roughly.
        std::size_t count() const {
            if (x1 < x0 || y1 < y0) return 0;
            return static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(y1 - y0 + 1);
        }
    };
    Cells Cover(Vector2 lower, Vector2 upper) const {
        if (columns_ == 0) return {};
        return {Column(lower.x), Column(upper.x), Row(lower.y), Row(upper.y)};
    }

    // Cover of a query at height 0 in a grid of one row (every box it was built from lies at
    // height 0, so the row is always the first): the same cells without working the row out.
    Cells CoverColumns(float lower, float upper) const {
        if (columns_ == 0) return {};
        const int x0 = Column(lower);
        return {x0, upper == lower ? x0 : Column(upper), 0, 0};
    }

    // Calls visit(index) for every box that may meet a query box covering these cells: all
    // that do, and some that do not. An index may come more than once (a box over several of
    // the cells).
    template <typename Visit>
    void ForEachNear(const Cells& cells, Visit&& visit) const {
        for (const std::uint32_t index : large_) visit(index);
        // The cells of a row lie one after the other, and so do their entries.
        for (int y = cells.y0; y <= cells.y1; ++y) {
            const std::uint32_t* row =
                cellStart_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
            const std::uint32_t end = row[cells.x1 + 1];
            for (std::uint32_t k = row[cells.x0]; k < end; ++k) visit(entries_[k]);
        }
    }

    // Whether test(index) holds for a box that may meet a query box covering these cells,
    // asked of the same boxes in the same order as ForEachNear, stopping at the first yes.
    template <typename Test>
    bool AnyNear(const Cells& cells, Test&& test) const {
        for (const std::uint32_t index : large_) {
            if (test(index)) return true;
        }
        for (int y = cells.y0; y <= cells.y1; ++y) {
            const std::uint32_t* row =
                cellStart_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_);
            const std::uint32_t end = row[cells.x1 + 1];
            for (std::uint32_t k = row[cells.x0]; k < end; ++k) {
                if (test(entries_[k])) return true;
            }
        }
        return false;
    }

private:
    // The cell holding a coordinate, clamped to the grid: boxes and queries beyond the edge
    // land in the edge cells, which keeps every overlapping pair in a shared cell (the mapping
    // only ever grows with the coordinate).
    int Column(float x) const { return Clamped((x - origin_.x) * inverseCell_, lastColumn_); }
    int Row(float y) const { return Clamped((y - origin_.y) * inverseCell_, lastRow_); }
    static int Clamped(float scaled, float last) {
        // std::max puts NaN at 0. Truncating what is left is the floor, without a call to floor().
        return static_cast<int>(std::min(std::max(0.0f, scaled), last));
    }

    Vector2 origin_{};
    float cellSize_ = kDefaultCellSize;
    float inverseCell_ = 1.0f / kDefaultCellSize;
    int columns_ = 0;
    int rows_ = 0;
    float lastColumn_ = 0.0f;  // columns_ - 1 and rows_ - 1, as the coordinates are
    float lastRow_ = 0.0f;
    std::size_t boxCount_ = 0;
    // Cell c holds entries_[cellStart_[c]] up to entries_[cellStart_[c + 1]], row by row.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> entries_;
    std::vector<std::uint32_t> large_;
};

}  // namespace engine
