/*
 * Tracks the free space of one page as a list of overlapping rectangles, starting with the whole
 * page. Find scores the free rectangles without changing anything; Place then cuts the chosen spot
 * out of each one it touches and drops the pieces that lie inside others. A caller must pass the
 * result of Find to Place before the next Find, or the same spot is offered again.
 */
#include "tools/atlas/MaxRectsBin.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace tools::atlas {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not intersect: one that
// ends at x = 10 leaves a neighbour starting at 10 whole.
bool Intersects(const BinRect& a, const BinRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const BinRect& outer, const BinRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

MaxRectsBin::MaxRectsBin(int width, int height) { free_.push_back(BinRect{0, 0, width, height}); }

std::optional<BinRect> MaxRectsBin::Find(int width, int height) const {
    std::optional<BinRect> best;
    // Ties fall to the top-left position so that equal inputs always pack the same way.
    std::tuple<int, int, int, int> bestScore{INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    for (const BinRect& candidate : free_) {
        if (candidate.width < width || candidate.height < height) continue;
        const int leftoverX = candidate.width - width;
        const int leftoverY = candidate.height - height;
        // Tuples compare from left to right, and the lowest wins. An 8x3 request in a 10x6
        // candidate leaves 2 and 3, so it scores (2, 3, y, x) and beats a candidate that leaves 3
        // and 3.
        const std::tuple score{std::min(leftoverX, leftoverY), std::max(leftoverX, leftoverY), candidate.y,
                               candidate.x};
        if (score < bestScore) {
            bestScore = score;
            best = BinRect{candidate.x, candidate.y, width, height};
        }
    }
    return best;
}

void MaxRectsBin::Place(const BinRect& rect) {
    std::vector<BinRect> next;
    next.reserve(free_.size() + 4);
    // Free rectangles overlap, so the new one may cut several of them, not just the one Find
    // chose.
    for (const BinRect& freeRect : free_) {
        if (Intersects(freeRect, rect)) {
            Split(freeRect, rect, next);
        } else {
            next.push_back(freeRect);
        }
    }
    free_ = std::move(next);
    Prune();
}

// The parts of freeRect left, right, above and below the used rectangle; they overlap each
// other on purpose, which is what makes the free rectangles maximal.
void MaxRectsBin::Split(const BinRect& freeRect, const BinRect& used, std::vector<BinRect>& out) const {
    // For a free 10x10 at (0, 0) and a used 4x3 in its corner, the right piece is 6x10 at (4, 0)
    // and the lower piece 10x7 at (0, 3); both include the 6x7 area they share.
    if (used.x > freeRect.x) out.push_back(BinRect{freeRect.x, freeRect.y, used.x - freeRect.x, freeRect.height});
    const int usedRight = used.x + used.width;
    const int freeRight = freeRect.x + freeRect.width;
    if (usedRight < freeRight) out.push_back(BinRect{usedRight, freeRect.y, freeRight - usedRight, freeRect.height});
    if (used.y > freeRect.y) out.push_back(BinRect{freeRect.x, freeRect.y, freeRect.width, used.y - freeRect.y});
    const int usedBottom = used.y + used.height;
    const int freeBottom = freeRect.y + freeRect.height;
    if (usedBottom < freeBottom)
        out.push_back(BinRect{freeRect.x, usedBottom, freeRect.width, freeBottom - usedBottom});
}

void MaxRectsBin::Prune() {
    std::vector<bool> redundant(free_.size(), false);
    for (std::size_t i = 0; i < free_.size(); ++i) {
        for (std::size_t j = 0; j < free_.size() && !redundant[i]; ++j) {
            // A rectangle already marked can be passed over, because whatever contains it also
            // contains everything inside it.
            if (i == j || redundant[j] || !Contains(free_[j], free_[i])) continue;
            // Of two equal rectangles keep the first, so one of them always survives.
            const bool equal = Contains(free_[i], free_[j]);
            if (!equal || j < i) redundant[i] = true;
        }
    }
    std::vector<BinRect> kept;
    for (std::size_t i = 0; i < free_.size(); ++i)
        if (!redundant[i]) kept.push_back(free_[i]);
    free_ = std::move(kept);
}

}  // namespace tools::atlas
