/*
 * Looks through a finished level for places that would spoil play and passes each one to the
 * report callback as a cell and a sentence. Run goes through the checks in turn; they only read
 * the shared cell grid and the reach worked out beforehand, so their order decides nothing but the
 * order of the reports. Rows grow downwards throughout, so r + 1 is the cell below and r - 1 the
 * cell above.
 */
#include "game/level/PlayChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/level/HeroEnvelope.h"
#include "game/level/LevelIds.h"

namespace game {
namespace {

std::string CellText(int column, int row) {
    return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

// An item missing from the id list is still named, by its number, so a report can be written for
// any value.
std::string What(int item) {
    const LevelIdEntry* entry = LevelIds::FindItem(item);
    return entry != nullptr ? std::string(entry->places) : "item " + std::to_string(item);
}

// Walking speeds of the enemies that walk, in cells per second.
float WalkingSpeed(int monster) {
    switch (monster) {
        // The speeds are world units per second; dividing by the cell size lets WalkerArrival
        // count in cells.
        case 19: case 20: case 27: return 1.2f / LevelFile::kCellSize;
        case 57: return 1.5f / LevelFile::kCellSize;
        // Zero marks a monster that does not walk, and CheckWalkersNearStarts skips it.
        default: return 0.0f;
    }
}

bool IsPlatformTile(int tile) { return tile >= 11 && tile <= 13; }

// Item values that turn a walker round as a wall does; WalkerArrival tests them separately from
// Solid.
constexpr int kEnemyTileA = 41;
constexpr int kEnemyTileB = 42;

}  // namespace

void PlayChecks::Run() {
    CheckRewardBlocks();
    CheckUnreached();
    CheckPlatforms();
    CheckRoute();
    CheckDrops();
    CheckWalkersNearStarts();
}

void PlayChecks::CheckRewardBlocks() {
    for (int r = 0; r < cells_.height(); ++r) {
        for (int c = 0; c < cells_.width(); ++c) {
            const int item = cells_.ItemAt(c, r);
            if (!LevelCells::IsRewardBlock(item)) continue;
            // A covered underside is reported alone: the floor search below would add a second
            // report for the same block.
            if (cells_.Solid(c, r + 1)) {
                report_(CellText(c, r), What(item) + " has no free cell under it: it cannot be knocked from below");
                continue;
            }
            // Looks down through at most three cells and stops at the first solid one, so a floor
            // beneath an obstacle does not count. For a block in row 5 the rows tried are 6, 7 and
            // 8.
            bool floor = false;
            for (int k = 1; k <= 3 && !floor; ++k) {
                if (cells_.Solid(c, r + k)) break;
                floor = reach_.HasFloor(c, r + k);
            }
            if (!floor) {
                report_(CellText(c, r), What(item) + " has no floor 1 to 3 cells below it to jump from");
            }
        }
    }
}

void PlayChecks::CheckUnreached() {
    for (int r = 0; r < cells_.height(); ++r) {
        for (int c = 0; c < cells_.width(); ++c) {
            const int item = cells_.ItemAt(c, r);
            if (item == 0 || item == LevelIds::kPlayerStart) continue;
            if (LevelCells::IsRewardBlock(item)) {
                if (!reach_.Knocked(c, r)) report_(CellText(c, r), What(item) + " cannot be knocked from any place the hero reaches");
            } else if (item == LevelCells::kCoin || item == LevelIds::kKey || item == LevelCells::kSpring) {
                // A spring counts as reached through the cell above it, while a coin or key has to
                // be touched in its own cell. Items outside these groups are not checked here.
                const bool reached = item == LevelCells::kSpring ? reach_.Reached(c, r - 1) : reach_.Touched(c, r);
                if (!reached) report_(CellText(c, r), What(item) + " is out of the hero's reach");
            }
        }
    }
}

void PlayChecks::CheckPlatforms() {
    const LevelFile& level = cells_.level();
    for (int r = 0; r < cells_.height(); ++r) {
        int c = 0;
        while (c < cells_.width()) {
            if (!IsPlatformTile(level.ValueAt(level.map, c, r))) {
                ++c;
                continue;
            }
            const int first = c;
            bool reached = false;
            // The loop runs to the end of the platform even once it is known to be reached, so
            // that c leaves the whole run behind. A platform over columns 4 to 6 of row 9 passes
            // if any of the cells (4, 8), (5, 8) and (6, 8) is reached.
            for (; c < cells_.width() && IsPlatformTile(level.ValueAt(level.map, c, r)); ++c) {
                reached = reached || reach_.Reached(c, r - 1);
            }
            if (!reached) report_(CellText(first, r), "the platform here is out of the hero's reach");
        }
    }
}

void PlayChecks::CheckRoute() {
    // There is a stopping point to explain only when the level has both starts and targets and no
    // target was reached.
    if (reach_.TargetReached() || reach_.targets().empty() || reach_.starts().empty()) return;
    const std::optional<CellPlace> last = reach_.Furthest();
    if (!last) return;
    // Which way the way out lies from where the hero gets stuck.
    const int side = reach_.targets().front().column >= last->column ? 1 : -1;
    const int column = last->column + side;
    const int row = last->row;
    const std::string stop = "the way on stops at " + CellText(last->column, row) + ": ";
    if (cells_.Solid(column, row)) {
        // Counts solid cells upwards from the hero's row: with rows 10 to 6 solid and row 5 free,
        // a hero in row 10 faces a wall of 5. The bound on the count keeps the loop finite.
        int wall = 0;
        while (wall <= cells_.height() && cells_.Solid(column, row - wall)) ++wall;
        report_(CellText(column, row), stop + "a wall of " + std::to_string(wall) + " cells, and the hero climbs " +
                                           std::to_string(HeroEnvelope::kWallCells));
        return;
    }
    int gap = 0;
    // A column has floor for this purpose only at the hero's row or lower; a ledge higher up does
    // not end the gap. With the hero stuck in column 12 facing right, columns 13 to 16 bare and
    // floor in column 17, the gap is 4.
    const auto floorAt = [&](int c) {
        for (int r = row; r < cells_.height(); ++r) {
            if (reach_.HasFloor(c, r) && !cells_.Solid(c, r)) return true;
        }
        return false;
    };
    while (column + side * gap >= 0 && column + side * gap < cells_.width() && !floorAt(column + side * gap)) ++gap;
    if (gap > 0) {
        report_(CellText(column, row + 1), stop + "a gap of " + std::to_string(gap) + " cells, and the hero clears " +
                                               std::to_string(HeroEnvelope::kGapCells) + " on flat ground");
        return;
    }
    // Neither a wall nor a gap stands directly ahead, so the report can only say that the way ends
    // here.
    report_(CellText(column, row), stop + "nothing further on is within a jump");
}

void PlayChecks::CheckDrops() {
    // A ledge gives a drop from each of its cells; a marked way down from any cell of the
    // ledge is enough, and an unmarked ledge is reported once, at its first cell.
    std::vector<LevelReach::Drop> drops = reach_.drops();
    // Sorting by row and then by column puts the cells of one ledge next to each other, which the
    // grouping below depends on.
    std::sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) {
        return a.from.row != b.from.row ? a.from.row < b.from.row : a.from.column < b.from.column;
    });
    std::size_t first = 0;
    while (first < drops.size()) {
        std::size_t end = first + 1;
        bool marked = drops[first].marked;
        // A group goes on while the row stays the same and the column grows by at most 1. Columns
        // 3, 4, 5 and 8 of one row therefore make two ledges, and several drops from the same cell
        // stay in one.
        while (end < drops.size() && drops[end].from.row == drops[first].from.row &&
               drops[end].from.column - drops[end - 1].from.column <= 1) {
            marked = marked || drops[end].marked;
            ++end;
        }
        const LevelReach::Drop& drop = drops[first];
        if (!marked) {
            report_(CellText(drop.from.column, drop.from.row),
                    "a drop of " + std::to_string(drop.to.row - drop.from.row) + " cells to row " +
                        std::to_string(drop.to.row) + " is deeper than the view's " +
                        std::to_string(HeroEnvelope::kViewRows) + " rows, and no coin shows the way down");
        }
        first = end;
    }
}

std::optional<float> PlayChecks::WalkerArrival(CellPlace enemy, float speed, CellPlace start) const {
    // The item is read only inside the map; beyond it 0 stands in, and Solid alone decides.
    const auto blocks = [this](int c, int r) {
        const int item = cells_.Inside(c, r) ? cells_.ItemAt(c, r) : 0;
        return cells_.Solid(c, r) || item == kEnemyTileA || item == kEnemyTileB;
    };
    constexpr float step = 1.0f / 60.0f;
    float x = static_cast<float>(enemy.column) + 0.5f;
    int row = enemy.row;
    int direction = -1;
    const float target = static_cast<float>(start.column) + 0.5f;
    // Moves the walker in steps of a sixtieth of a second, with x in cells. Falling takes no time:
    // the row drops at once to the one above solid ground. At 2 cells a second, a walker from
    // column 10 on open level ground comes within a cell of a start in column 6 after 3 cells,
    // about 1.5 s.
    for (float t = 0.0f; t <= kStartSafeSeconds; t += step) {
        while (row < cells_.height() && !cells_.Solid(static_cast<int>(std::floor(x)), row + 1)) ++row;
        // No ground was found down to the bottom of the map, so the walker has fallen out and
        // cannot arrive.
        if (row >= cells_.height()) return std::nullopt;
        if (std::abs(x - target) < 1.0f && std::abs(row - start.row) <= 1) return t;
        const float next = x + static_cast<float>(direction) * speed * step;
        // Walls are tested 0.43 of a cell ahead of the centre. A walker starting at x = 5.5 with a
        // wall in column 4 turns once its next x would fall below 5.43; the turning step itself
        // does not move it.
        const float front = next + static_cast<float>(direction) * 0.43f;
        if (blocks(static_cast<int>(std::floor(front)), row)) {
            direction = -direction;
        } else {
            x = next;
        }
    }
    return std::nullopt;
}

void PlayChecks::CheckWalkersNearStarts() {
    // Every start is tried against every walker, so one enemy can be reported for several starts.
    for (const CellPlace start : reach_.starts()) {
        for (int r = 0; r < cells_.height(); ++r) {
            for (int c = 0; c < cells_.width(); ++c) {
                const float speed = WalkingSpeed(cells_.MonsterAt(c, r));
                if (speed <= 0.0f) continue;
                const std::optional<float> arrival = WalkerArrival({c, r}, speed, start);
                if (!arrival) continue;
                char seconds[16];
                std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(*arrival));
                report_(CellText(start.column, start.row), std::string("the enemy at ") + CellText(c, r) +
                                                               " reaches this start point in " + seconds +
                                                               " s while the hero stands still");
            }
        }
    }
}

}  // namespace game
