// One page being filled by the MaxRects algorithm: it keeps every maximal free rectangle and
// puts each new rectangle where it leaves the shortest side over. Owned by RectPacker.
#pragma once

#include <optional>
#include <vector>

namespace tools::atlas {

struct BinRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class MaxRectsBin final {
public:
    MaxRectsBin(int width, int height);

    // Where a width x height rectangle would go, without placing it.
    std::optional<BinRect> Find(int width, int height) const;
    void Place(const BinRect& rect);

private:
    void Split(const BinRect& freeRect, const BinRect& used, std::vector<BinRect>& out) const;
    void Prune();

    std::vector<BinRect> free_;
};

}  // namespace tools::atlas
