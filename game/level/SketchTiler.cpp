#include "game/level/SketchTiler.h"

namespace game {
namespace {

class Neighbours final {
public:
    Neighbours(const std::vector<const LegendEntry*>& cells, int width, int height)
        : cells_(cells), width_(width), height_(height) {}

    bool Is(int column, int row, TileRule rule) const {
        // Outside the grid the answer is yes for ground only, so a platform touching the map's
        // edge still gets its end tile there.
        if (column < 0 || row < 0 || column >= width_ || row >= height_) return rule == TileRule::Ground;
        const LegendEntry* entry = cells_[static_cast<std::size_t>(row * width_ + column)];
        return entry != nullptr && entry->rule == rule;
    }

    // The tests run in order of priority: top edge, bottom edge, sides, then the inner corner. A
    // lone ground cell is open on every side and gets 1, because top and left are asked first.
    int GroundTile(int c, int r) const {
        const bool top = !Is(c, r - 1, TileRule::Ground);
        const bool bottom = !Is(c, r + 1, TileRule::Ground);
        const bool left = !Is(c - 1, r, TileRule::Ground);
        const bool right = !Is(c + 1, r, TileRule::Ground);
        // A one-cell-thick strip has no tile of its own: its top row serves.
        if (top) return left ? 1 : (right ? 3 : 2);
        if (bottom) return left ? 7 : (right ? 9 : 8);
        if (left) return 4;
        if (right) return 6;
        // Ground on the right whose top is open, and the wall above continuing up.
        if (!Is(c + 1, r - 1, TileRule::Ground)) return 16;
        return 5;
    }

    // A platform one cell wide is open at both ends and takes the middle tile, 12.
    int PlatformTile(int c, int r) const {
        const bool left = !Is(c - 1, r, TileRule::Platform);
        const bool right = !Is(c + 1, r, TileRule::Platform);
        if (left && !right) return 11;
        if (right && !left) return 13;
        return 12;
    }

    // A standing pipe's columns pair up from the left end of its row of pipe cells, and its
    // mouth is where nothing of the pipe lies above; a side pipe's rows pair up from the top
    // and its mouth is where nothing of it lies to the left.
    int PipeTile(int c, int r, bool sideways) const {
        if (sideways) {
            int top = r;
            while (Is(c, top - 1, TileRule::Pipe)) --top;
            const bool upper = (r - top) % 2 == 0;
            if (!Is(c - 1, r, TileRule::Pipe)) {
                return upper ? SketchTiler::kSidePipeMouthTop : SketchTiler::kSidePipeMouthBottom;
            }
            return upper ? SketchTiler::kSidePipeBodyTop : SketchTiler::kSidePipeBodyBottom;
        }
        int left = c;
        while (Is(left - 1, r, TileRule::Pipe)) --left;
        const bool leftHalf = (c - left) % 2 == 0;
        if (!Is(c, r - 1, TileRule::Pipe)) return leftHalf ? SketchTiler::kPipeMouthLeft : SketchTiler::kPipeMouthRight;
        return leftHalf ? SketchTiler::kPipeBodyLeft : SketchTiler::kPipeBodyRight;
    }

private:
    const std::vector<const LegendEntry*>& cells_;
    int width_;
    int height_;
};

}  // namespace

std::vector<int> SketchTiler::MapValues(const std::vector<const LegendEntry*>& cells, int width, int height) {
    return MapValues(cells, width, height, {});
}

std::vector<int> SketchTiler::MapValues(const std::vector<const LegendEntry*>& cells, int width, int height,
                                        const std::vector<bool>& sideways) {
    const Neighbours neighbours(cells, width, height);
    std::vector<int> values(cells.size(), 0);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const auto index = static_cast<std::size_t>(r * width + c);
            const LegendEntry* entry = cells[index];
            if (entry == nullptr) continue;
            switch (entry->rule) {
                case TileRule::Fixed:
                case TileRule::Fill:  // fills are worked out with their layer's other cells
                    values[index] = entry->value;
                    break;
                case TileRule::Ground:
                    values[index] = neighbours.GroundTile(c, r);
                    break;
                case TileRule::Platform:
                    values[index] = neighbours.PlatformTile(c, r);
                    break;
                case TileRule::Pipe:
                    values[index] = neighbours.PipeTile(c, r, index < sideways.size() && sideways[index]);
                    break;
            }
        }
    }
    return values;
}

}  // namespace game
