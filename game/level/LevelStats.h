// A level's measures for the world tables of the level notes: its size, and how many
// enemies, pits and loose coins it holds per 100 columns, with its widest pit. A pit is a run
// of columns whose bottom row has no ground (a lava or water fill is not ground, so it is a
// pit); what bridges it higher up does not change that, as a player sees it as a pit.
#pragma once

#include <string>

#include "game/level/LevelFile.h"

namespace game {

struct LevelStats {
    int columns = 0;
    int rows = 0;
    int enemies = 0;      // every monster cell, a boss too
    int pits = 0;
    int widestPit = 0;    // columns
    int coins = 0;        // loose coins, not those in boxes
    int rewardBlocks = 0; // boxes, bricks with something in them and hidden blocks

    static LevelStats Of(const LevelFile& level);

    double PerHundredColumns(int count) const { return columns == 0 ? 0.0 : 100.0 * count / columns; }
    // One JSON line, the per-100 figures to one decimal.
    std::string ToJson(const std::string& mapName) const;
};

}  // namespace game
