/*
 * Measures a level in two passes and writes the figures as JSON. The first pass visits each grid
 * cell and counts enemies, coins and reward blocks; the second walks the bottom row alone and
 * turns stretches without ground into pits. Per-100 figures are derived from the stored counts
 * only when written.
 */
#include "game/level/LevelStats.h"

#include <algorithm>
#include <cmath>

#include "game/level/JsonWriter.h"
#include "game/level/LevelCells.h"

namespace game {

LevelStats LevelStats::Of(const LevelFile& level) {
    const LevelCells cells(level);
    LevelStats stats;
    stats.columns = cells.width();
    stats.rows = cells.height();
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column) {
            if (cells.MonsterAt(column, row) != 0) ++stats.enemies;
            const int item = cells.ItemAt(column, row);
            if (item == LevelCells::kCoin) ++stats.coins;
            if (LevelCells::IsRewardBlock(item)) ++stats.rewardBlocks;
        }
    }
    const int bottom = cells.height() - 1;
    int run = 0;
    // Runs one column past the last so that a pit reaching the right edge is closed and counted;
    // the width test comes first and keeps Ground from being asked about that extra column. With
    // ground at columns 0 and 3 of 5, the runs are 2 and 1: two pits, widest 2.
    for (int column = 0; column <= cells.width(); ++column) {
        const bool open = column < cells.width() && !cells.Ground(column, bottom);
        if (open) {
            ++run;
            continue;
        }
        if (run > 0) {
            ++stats.pits;
            stats.widestPit = std::max(stats.widestPit, run);
        }
        run = 0;
    }
    return stats;
}

std::string LevelStats::ToJson(const std::string& mapName) const {
    const auto tenth = [](double value) { return std::round(value * 10.0) / 10.0; };
    JsonWriter out;
    out.BeginObject(JsonWriter::Layout::Inline);
    out.Member("map", mapName);
    out.Member("columns", columns);
    out.Member("rows", rows);
    out.Member("enemies", enemies);
    out.Key("enemiesPer100");
    out.Number(tenth(PerHundredColumns(enemies)));
    out.Member("pits", pits);
    out.Key("pitsPer100");
    out.Number(tenth(PerHundredColumns(pits)));
    out.Member("widestPit", widestPit);
    out.Member("coins", coins);
    out.Key("coinsPer100");
    out.Number(tenth(PerHundredColumns(coins)));
    out.Member("rewardBlocks", rewardBlocks);
    out.EndObject();
    return out.Take();
}

}  // namespace game
