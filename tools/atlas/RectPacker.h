// Packs rectangles into as few square-limited pages as possible (MaxRects, best short side
// fit), then shrinks each page to the smallest power-of-two size that still holds its
// rectangles, because phone GPUs and mipmapping prefer power-of-two textures. Rectangles are
// never rotated, so the game can draw them all the same way. The result depends only
// on the input sizes and their order, so the same art always gives the same atlas.
#pragma once

#include <vector>

namespace tools::atlas {

struct RectSize {
    int width = 0;
    int height = 0;
};

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PackResult {
    std::vector<Placement> placements;  // one per input size, in input order
    std::vector<RectSize> pages;
};

class RectPacker final {
public:
    // padding: the least gap, in pixels, between any two rectangles of a page.
    RectPacker(int maxPageSize, int padding);

    // Throws std::invalid_argument when a size is not positive or cannot fit on a page.
    PackResult Pack(const std::vector<RectSize>& sizes) const;

    int maxPageSize() const { return maxPageSize_; }
    int padding() const { return padding_; }

private:
    std::vector<std::size_t> PackingOrder(const std::vector<RectSize>& sizes) const;

    int maxPageSize_;
    int padding_;
};

}  // namespace tools::atlas
