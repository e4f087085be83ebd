// A level file seen cell by cell, as the hero meets it: which cells are solid (the
// "Collider" outlines and the blocks, cannons and fire-chain bases standing in cells),
// what each cell holds, and where the hero can stand. Rows count down from the top, as in
// the file. Left and right of the map count as solid (the view's edges stop the hero);
// above and below it is open. The level checker and the solver's route work on this.
#pragma once

#include <vector>

#include "game/level/LevelFile.h"

namespace game {

class LevelCells final {
public:
    explicit LevelCells(const LevelFile& level);

    int width() const { return width_; }
    int height() const { return height_; }
    bool Inside(int column, int row) const { return column >= 0 && column < width_ && row >= 0 && row < height_; }
    bool Solid(int column, int row) const;
    // Solid ground only: the map's outlines, without the blocks standing in cells.
    bool Ground(int column, int row) const;
    int ItemAt(int column, int row) const;
    int MonsterAt(int column, int row) const;
    // Free for a small hero with something solid under it.
    bool Standable(int column, int row) const { return !Solid(column, row) && Solid(column, row + 1); }

    // Item ids that stand in their cell as a solid block.
    static bool IsSolidItem(int id);
    // Blocks that give something when knocked from below (boxes, bricks with a reward and
    // hidden blocks); a plain brick gives nothing.
    static bool IsRewardBlock(int id);
    static bool IsHiddenBlock(int id);
    static constexpr int kCoin = 26;
    static constexpr int kSpring = 24;
    static constexpr int kLift = 32;
    static constexpr int kSidewaysPlatform = 53;
    static constexpr int kBrick = 5;

    const LevelFile& level() const { return level_; }

private:
    const LevelFile& level_;
    int width_ = 0;
    int height_ = 0;
    std::vector<char> ground_;  // row-major, one per cell
};

}  // namespace game
