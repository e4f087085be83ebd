/*
 * Covers solid cells greedily with rectangles. Cover checks the grid's size, then Run scans for a
 * free cell, widens it to a run, extends the run downwards and marks the result as used. Those
 * marks stop later rows from covering the same cells again.
 */
#include "game/level/SolidRectangles.h"

#include <cstddef>

namespace game {
namespace {

class Covering final {
public:
    Covering(const std::vector<bool>& solid, int width, int height)
        : solid_(solid), used_(solid.size(), false), width_(width), height_(height) {}

    // With rows "##." and "###", the first rectangle is 2 x 2 at column 0, row 0; the cell left
    // over at column 2, row 1 becomes a 1 x 1 rectangle.
    std::vector<CellRectangle> Run() {
        std::vector<CellRectangle> rectangles;
        for (int r = 0; r < height_; ++r) {
            for (int c = 0; c < width_;) {
                if (!Free(c, r)) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < width_ && Free(end, r)) ++end;
                int bottom = r + 1;
                while (bottom < height_ && RunFree(c, end, bottom)) ++bottom;
                Mark(c, end, r, bottom);
                rectangles.push_back({c, r, end - c, bottom - r});
                // Always moves forward, since the cell at c was free and end is at least c + 1.
                c = end;
            }
        }
        return rectangles;
    }

private:
    std::size_t Index(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(c);
    }
    bool Free(int c, int r) const { return solid_[Index(c, r)] && !used_[Index(c, r)]; }

    bool RunFree(int from, int to, int r) const {
        for (int c = from; c < to; ++c) {
            if (!Free(c, r)) return false;
        }
        return true;
    }

    void Mark(int fromColumn, int toColumn, int fromRow, int toRow) {
        for (int r = fromRow; r < toRow; ++r) {
            for (int c = fromColumn; c < toColumn; ++c) used_[Index(c, r)] = true;
        }
    }

    const std::vector<bool>& solid_;
    std::vector<bool> used_;
    int width_;
    int height_;
};

}  // namespace

std::vector<CellRectangle> SolidRectangles::Cover(const std::vector<bool>& solid, int width, int height) {
    // The sign test comes first because a negative size would turn into a huge number in the
    // casts. A grid that does not match its size gives no rectangles.
    if (width <= 0 || height <= 0 ||
        solid.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return {};
    }
    return Covering(solid, width, height).Run();
}

}  // namespace game
