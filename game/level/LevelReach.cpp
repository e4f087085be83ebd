/*
 * Works out which cells of a level the hero can stand on, what the body touches or knocks on the
 * way, and what it costs to go on from there to a target. The constructor does all the work: it
 * collects platforms, starts and targets, searches outwards from the starts, then follows the
 * recorded moves backwards to price them. Visit is the one gate into the search, and Fly simulates
 * a single jump or fall. Both write to shared per-cell tables, which the public queries afterwards
 * just read.
 */
#include "game/level/LevelReach.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

#include "game/data/WorldId.h"
#include "game/level/HeroEnvelope.h"
#include "game/level/LevelIds.h"

namespace game {
namespace {

constexpr float kStep = 1.0f / 60.0f;  // the game's frame
constexpr int kMostSteps = 360;        // six seconds of flight is a fall out of any map
constexpr float kHalfWidth = HeroEnvelope::kBodyWidth * 0.5f;
constexpr float kHeight = HeroEnvelope::kBodyHeight;
// Pulls a right or bottom side back by a hair before it is floored: feet at exactly 5.0 give
// Floor(4.999) = 4, so a hero standing on row 5 is not counted as being inside it.
constexpr float kEdge = 1e-3f;
// How far a lift rises from its cell: 3 world units.
constexpr int kLiftRows = 5;
// How far a sideways platform shuttles right of its cell: 3 world units, a little over five
// cells, counted as five so that a crossing the checker passes has room to spare.
constexpr int kSidewaysColumns = 5;

int Floor(float value) { return static_cast<int>(std::floor(value)); }

struct PipeCells {
    int left, top, right, bottom;
};

// World y points up while rows grow downwards, hence the minus sign for the top. Measured in
// cells, a centre of (3, -5) and a size of 2 by 2 give left 2, top 4, right 3, bottom 5, both ends
// included. The max keeps a thin pipe at least one cell wide and high.
PipeCells CellsOf(const LevelPipe& pipe) {
    const float cell = LevelFile::kCellSize;
    PipeCells cells{};
    cells.left = static_cast<int>(std::lround((pipe.center.x - pipe.size.x * 0.5f) / cell));
    cells.top = static_cast<int>(std::lround(-(pipe.center.y + pipe.size.y * 0.5f) / cell));
    cells.right = cells.left + std::max(1, static_cast<int>(std::lround(pipe.size.x / cell))) - 1;
    cells.bottom = cells.top + std::max(1, static_cast<int>(std::lround(pipe.size.y / cell))) - 1;
    return cells;
}

// The underscore tells the two kinds of map apart: a route to level1_1 fails this test, one to
// level11 passes it.
bool LeadsToBonusArea(const LevelPipe& pipe) {
    return pipe.route.isComeIn && WorldId::IsMapName(pipe.route.level) &&
           pipe.route.level.find('_') == std::string::npos;
}

}  // namespace

// Keeps a reference to the cells, so they must outlive this object. Lifts and platforms are
// collected before Explore runs, because HasFloor and the flights consult them.
LevelReach::LevelReach(const LevelCells& cells) : cells_(cells) {
    const std::size_t count = static_cast<std::size_t>(cells.width()) * static_cast<std::size_t>(cells.height());
    for (auto* bits : {&reached_, &touched_, &knocked_, &isTarget_, &reachesTarget_}) bits->assign(count, 0);
    cameFrom_.assign(count, {});
    cost_.assign(count, -1);
    for (int r = 0; r < cells.height(); ++r) {
        for (int c = 0; c < cells.width(); ++c) {
            if (cells.ItemAt(c, r) == LevelCells::kLift) lifts_.push_back({c, r});
            if (cells.ItemAt(c, r) == LevelCells::kSidewaysPlatform) sideways_.push_back({c, r});
        }
    }
    FindStartsAndTargets();
    Explore();
    BuildCosts();
}

bool LevelReach::Bit(const std::vector<char>& bits, int column, int row) const {
    return cells_.Inside(column, row) && bits[static_cast<std::size_t>(Index({column, row}))] != 0;
}

void LevelReach::Set(std::vector<char>& bits, int column, int row) {
    if (cells_.Inside(column, row)) bits[static_cast<std::size_t>(Index({column, row}))] = 1;
}

// The slab covers the lift's column and one on either side. For a lift at row 10 its top can be at
// rows 5 to 10, so the hero stands in rows 4 to 9, the same range Explore uses.
bool LevelReach::LiftTop(int column, int topRow) const {
    return std::any_of(lifts_.begin(), lifts_.end(), [&](CellPlace lift) {
        return column >= lift.column - 1 && column <= lift.column + 1 && topRow <= lift.row &&
               topRow >= lift.row - kLiftRows;
    });
}

// The slab is three cells wide, centred on its cell, and rides at the row it is placed on:
// the hero can stand on it anywhere along its path, as on a bridge it waits for.
bool LevelReach::SidewaysTop(int column, int topRow) const {
    return std::any_of(sideways_.begin(), sideways_.end(), [&](CellPlace slab) {
        return topRow == slab.row && column >= slab.column - 1 && column <= slab.column + 1 + kSidewaysColumns;
    });
}

bool LevelReach::HasFloor(int column, int row) const {
    return cells_.Solid(column, row + 1) || LiftTop(column, row + 1) || SidewaysTop(column, row + 1);
}

// The cells are scanned before the pipes because hasGoal decides whether an entry pipe counts as a
// way out.
void LevelReach::FindStartsAndTargets() {
    const LevelFile& level = cells_.level();
    bool hasGoal = false;
    for (int r = 0; r < cells_.height(); ++r) {
        for (int c = 0; c < cells_.width(); ++c) {
            const int item = cells_.ItemAt(c, r);
            if (item == LevelIds::kPlayerStart) starts_.push_back({c, r});
            if (item == LevelIds::kFinishPoint) {
                // The goal stands on the ground; the hero walks into it at any height of its pole.
                for (int k = 0; k < 4; ++k) Set(isTarget_, c, r - k), targets_.push_back({c, r - k});
                hasGoal = true;
            }
            if (item == LevelIds::kKey) Set(isTarget_, c, r), targets_.push_back({c, r}), hasGoal = true;
        }
    }
    for (const LevelPipe& pipe : level.pipes) {
        const PipeCells at = CellsOf(pipe);
        if (!pipe.route.isComeIn) {
            // Arrivals: the hero comes out of the mouth and lands on the pipe or beside it.
            const int column = pipe.isHorizontal ? at.left : at.left;
            // A horizontal pipe is searched from its bottom row, any other from its top row,
            // downwards to the first standable cell. If the column has none, the pipe gives no
            // start.
            int row = pipe.isHorizontal ? at.bottom : at.top;
            while (row < cells_.height() && !cells_.Standable(column, row)) ++row;
            if (row < cells_.height()) starts_.push_back({column, row});
            continue;
        }
        if (LeadsToBonusArea(pipe)) {
            // Into a bonus area and back out of this level's exit pipe for it.
            for (const LevelPipe& exit : level.pipes) {
                if (exit.route.isComeIn || exit.route.level != pipe.route.level) continue;
                const PipeCells out = CellsOf(exit);
                int row = exit.isHorizontal ? out.bottom : out.top;
                while (row < cells_.height() && !cells_.Standable(out.left, row)) ++row;
                // When no standable cell was found, row equals the map height and Visit later
                // drops the place as outside the map.
                pipeJumps_.push_back({at.left, at.top, at.right, at.bottom, {out.left, row}});
            }
            continue;
        }
        // A pipe that leaves the level is a target just when the map has neither a finish point
        // nor a key.
        if (hasGoal) continue;
        for (int r = at.top; r <= at.bottom; ++r) {
            for (int c = at.left; c <= at.right; ++c) Set(isTarget_, c, r), targets_.push_back({c, r});
        }
    }
}

// The move is stored even when the place is already known, since BuildCosts needs the other ways
// into it too. The reached mark keeps a place from being queued twice, which lets Explore end. A
// start is passed as its own origin and stores no move.
void LevelReach::Visit(CellPlace place, CellPlace from) {
    if (!cells_.Inside(place.column, place.row)) return;
    const int index = Index(place);
    if (!(place == from)) cameFrom_[static_cast<std::size_t>(index)].push_back(Index(from));
    if (reached_[static_cast<std::size_t>(index)] != 0) return;
    reached_[static_cast<std::size_t>(index)] = 1;
    queue_.push_back(index);
}

void LevelReach::Explore() {
    for (const CellPlace start : starts_) Visit(start, start);
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        const CellPlace at{queue_[next] % cells_.width(), queue_[next] / cells_.width()};
        Set(touched_, at.column, at.row);
        TouchTargets(at, at.column, at.column, at.row, at.row);
        for (const int side : {-1, 1}) {
            const CellPlace beside{at.column + side, at.row};
            if (!cells_.Solid(beside.column, beside.row) && HasFloor(beside.column, beside.row)) Visit(beside, at);
        }
        // A lift carries the hero to every height of its path.
        for (const CellPlace lift : lifts_) {
            if (at.column < lift.column - 1 || at.column > lift.column + 1) continue;
            if (at.row > lift.row - 1 || at.row < lift.row - 1 - kLiftRows) continue;
            for (int k = 0; k <= kLiftRows; ++k) {
                if (!cells_.Solid(at.column, lift.row - 1 - k)) Visit({at.column, lift.row - 1 - k}, at);
            }
        }
        for (const PipeJump& pipe : pipeJumps_) {
            if (at.column >= pipe.left && at.column <= pipe.right && at.row >= pipe.top && at.row <= pipe.bottom) {
                Visit(pipe.out, at);
            }
        }
        FlyAll(at);
    }
}

void LevelReach::FlyAll(CellPlace from) {
    const float c = static_cast<float>(from.column);
    const float feet = static_cast<float>(from.row + 1);
    const bool spring = cells_.ItemAt(from.column, from.row + 1) == LevelCells::kSpring;
    const float jump = spring ? -HeroEnvelope::kSpringSpeed : -HeroEnvelope::kJumpSpeed;
    const float run = HeroEnvelope::kRunSpeed;
    std::vector<float> takeOffs{c + 0.5f, c + 0.2f, c + 0.8f};
    // Beside a gap the body may hang over the ledge and still jump: from column 4 its left side is
    // put at 4.98, with the last 0.02 of a cell on the floor, which gains reach.
    if (!HasFloor(from.column + 1, from.row)) takeOffs.push_back(c + 1.0f + kHalfWidth - 0.02f);
    if (!HasFloor(from.column - 1, from.row)) takeOffs.push_back(c - kHalfWidth + 0.02f);
    for (const float x : takeOffs) {
        for (const float share : {-1.0f, -0.5f, -0.25f, 0.0f, 0.25f, 0.5f, 1.0f}) {
            const auto landed = Fly({x, feet, share * run, jump}, from);
            if (landed) Visit(*landed, from);
        }
    }
    // Walking off a ledge, fast or slowed.
    for (const int side : {-1, 1}) {
        if (HasFloor(from.column + side, from.row) || cells_.Solid(from.column + side, from.row)) continue;
        // The body starts 0.01 past the ledge, so that the floor it leaves is no longer under it
        // and cannot catch it.
        const float x = side > 0 ? c + 1.0f + kHalfWidth + 0.01f : c - kHalfWidth - 0.01f;
        for (const float share : {1.0f, 0.5f, 0.25f, 0.0f}) {
            const auto landed = Fly({x, feet, static_cast<float>(side) * share * run, 0.0f}, from);
            if (landed) Visit(*landed, from);
        }
    }
}

// Lifts and sideways platforms are not asked about, so the hero passes through them sideways and
// from below. Fly lets them bear the hero on the way down.
bool LevelReach::BoxHits(float x, float top, float bottom) const {
    for (int r = Floor(top); r <= Floor(bottom - kEdge); ++r) {
        for (int c = Floor(x - kHalfWidth); c <= Floor(x + kHalfWidth - kEdge); ++c) {
            if (cells_.Solid(c, r)) return true;
        }
    }
    return false;
}

void LevelReach::MarkBody(const Flight& flight, bool& marked) {
    for (int r = Floor(flight.feet - kHeight); r <= Floor(flight.feet - kEdge); ++r) {
        for (int c = Floor(flight.x - kHalfWidth); c <= Floor(flight.x + kHalfWidth - kEdge); ++c) {
            if (!cells_.Inside(c, r)) continue;
            Set(touched_, c, r);
            if (cells_.ItemAt(c, r) != 0) marked = true;
        }
    }
}

// The credit goes to the place the flight began at, not to the cell where the target was met,
// since costs are counted between standing places. Passing a target in mid-air is enough.
void LevelReach::TouchTargets(CellPlace from, int columnLow, int columnHigh, int rowLow, int rowHigh) {
    for (int r = rowLow; r <= rowHigh; ++r) {
        for (int c = columnLow; c <= columnHigh; ++c) {
            if (!Bit(isTarget_, c, r)) continue;
            Set(reachesTarget_, from.column, from.row);
            targetReached_ = true;
        }
    }
}

// Returns the standing place the flight ends on, or nothing when the hero falls out of the map or
// the steps run out. The sideways move is settled before the vertical one, so floor and ceiling
// are tested in the columns of the new x.
std::optional<CellPlace> LevelReach::Fly(Flight flight, CellPlace from) {
    bool marked = false;
    for (int step = 0; step < kMostSteps; ++step) {
        flight.vy += HeroEnvelope::kGravity * kStep;
        // Sideways first, stopped by walls as the hero's body is.
        const float x = flight.x + flight.vx * kStep;
        if (!BoxHits(x, flight.feet - kHeight, flight.feet)) {
            flight.x = x;
        } else if (flight.vx > 0.0f) {
            // Puts the body against the wall: if its right side would reach 7.05, the wall is
            // column 7 and the side stops at 6.999. The max prevents a push backwards. vx is kept,
            // so the hero moves on over the wall once the body clears its top.
            flight.x = std::max(flight.x, static_cast<float>(Floor(x + kHalfWidth)) - kHalfWidth - kEdge);
        } else if (flight.vx < 0.0f) {
            flight.x = std::min(flight.x, static_cast<float>(Floor(x - kHalfWidth) + 1) + kHalfWidth + kEdge);
        }
        const float feet = flight.feet + flight.vy * kStep;
        const int left = Floor(flight.x - kHalfWidth);
        const int right = Floor(flight.x + kHalfWidth - kEdge);
        if (flight.vy > 0.0f) {
            // Checks each row border between the old and the new feet, from above down, so that a
            // fast fall cannot skip a floor: from 4.8 to 6.1 these are borders 5 and 6.
            for (int top = Floor(flight.feet) + 1; top <= Floor(feet); ++top) {
                for (int c = left; c <= right; ++c) {
                    if (!cells_.Solid(c, top) && !LiftTop(c, top) && !SidewaysTop(c, top)) continue;
                    flight.feet = static_cast<float>(top);
                    MarkBody(flight, marked);
                    TouchTargets(from, left, right, top - 1, top - 1);
                    // The landing place is the cell under the body's centre, or the leftmost
                    // bearing cell when the hero just hangs on by an edge.
                    int column = Floor(flight.x);
                    if (!HasFloor(column, top - 1)) column = c;
                    const CellPlace landed{column, top - 1};
                    if (landed.row - from.row > HeroEnvelope::kViewRows) drops_.push_back({from, landed, marked});
                    return landed;
                }
            }
            flight.feet = feet;
        } else {
            const float head = flight.feet - kHeight;
            bool bumped = false;
            for (int row = Floor(head - kEdge); row >= Floor(feet - kHeight) && !bumped; --row) {
                // Skips the row the head is already in: at head 3.5 row 3 is passed over, while at
                // head 3.0 row 2 is a ceiling to be tested.
                if (static_cast<float>(row + 1) > head + kEdge) continue;
                for (int c = left; c <= right; ++c) {
                    // A hidden block stops the head whether or not Solid reports its cell. The
                    // loop goes on after a hit, so a head under two blocks knocks both.
                    const bool hidden = cells_.Inside(c, row) && LevelCells::IsHiddenBlock(cells_.ItemAt(c, row));
                    if (!cells_.Solid(c, row) && !hidden) continue;
                    Set(knocked_, c, row);
                    bumped = true;
                }
                if (bumped) {
                    flight.feet = static_cast<float>(row + 1) + kHeight;
                    flight.vy = 0.0f;
                }
            }
            if (!bumped) flight.feet = feet;
        }
        MarkBody(flight, marked);
        TouchTargets(from, Floor(flight.x - kHalfWidth), Floor(flight.x + kHalfWidth - kEdge),
                     Floor(flight.feet - kHeight), Floor(flight.feet - kEdge));
        if (flight.feet > static_cast<float>(cells_.height()) + 1.0f) return std::nullopt;
    }
    return std::nullopt;
}

// A cheapest-first search (Dijkstra) that starts at the places that reach a target and follows
// cameFrom_ backwards, so one run prices every place with a route.
void LevelReach::BuildCosts() {
    using Entry = std::pair<int, int>;  // cost, cell
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (std::size_t i = 0; i < reachesTarget_.size(); ++i) {
        if (reachesTarget_[i] != 0 && reached_[i] != 0) cost_[i] = 0, open.push({0, static_cast<int>(i)});
    }
    const int width = cells_.width();
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // A place is queued again when a cheaper way turns up; the older entry no longer matches
        // cost_ and is skipped.
        if (cost != cost_[static_cast<std::size_t>(index)]) continue;
        for (const int from : cameFrom_[static_cast<std::size_t>(index)]) {
            // A move costs 1 plus the columns and rows it spans: from column 2, row 9 to column 6,
            // row 7 it is 1 + 4 + 2 = 7.
            const int step = 1 + std::abs(from % width - index % width) + std::abs(from / width - index / width);
            int& known = cost_[static_cast<std::size_t>(from)];
            if (known >= 0 && known <= cost + step) continue;
            known = cost + step;
            open.push({known, from});
        }
    }
}

std::optional<int> LevelReach::CostToGo(int column, int row) const {
    if (!cells_.Inside(column, row)) return std::nullopt;
    const int cost = cost_[static_cast<std::size_t>(Index({column, row}))];
    if (cost < 0) return std::nullopt;
    return cost;
}

// Scores lie in bands: a place with a route is near minus a billion and so beats any place without
// one. Nothing is returned when no place was reached.
std::optional<CellPlace> LevelReach::Furthest() const {
    std::optional<CellPlace> best;
    float bestScore = 1e18f;
    for (int r = 0; r < cells_.height(); ++r) {
        for (int c = 0; c < cells_.width(); ++c) {
            if (!Reached(c, r)) continue;
            float score = 0.0f;
            if (const auto cost = CostToGo(c, r)) {
                score = static_cast<float>(*cost) - 1e9f;
            } else if (!targets_.empty()) {
                // Without a route the score is the straight distance to the nearest target: one 3
                // columns and 4 rows away gives 5.
                score = 1e12f;
                for (const CellPlace t : targets_) {
                    score = std::min(score, std::hypot(static_cast<float>(t.column - c), static_cast<float>(t.row - r)));
                }
            } else {
                // With no target at all the rightmost reached column wins, and on a tie the
                // topmost place, which the scan meets first.
                score = static_cast<float>(-c);
            }
            if (score < bestScore) bestScore = score, best = CellPlace{c, r};
        }
    }
    return best;
}

}  // namespace game
