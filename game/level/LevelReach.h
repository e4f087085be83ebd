// Where a hero can get to in a level, worked out on its cells with the hero's motion (see
// HeroEnvelope): from every place the hero can stand it walks to the next cells and tries
// jumps and walks off ledges at several sideways speeds, each flown frame by frame against
// the solid cells, and rides lifts, sideways platforms, springs and the level's own pipes (an
// entry pipe brings the hero back out of this level's exit pipe for the same map). What the flights touch and
// knock from below is kept, so the checker can tell which coins, blocks and platforms a
// route reaches, and the solver can score a run by how far along the route it has come.
#pragma once

#include <optional>
#include <vector>

#include "game/level/LevelCells.h"

namespace game {

struct CellPlace {
    int column = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

class LevelReach final {
public:
    explicit LevelReach(const LevelCells& cells);

    // A fall that lands further below where it began than the view is high.
    struct Drop {
        CellPlace from;
        CellPlace to;
        bool marked = false;  // a coin or item lies on the way down
    };

    const std::vector<CellPlace>& starts() const { return starts_; }
    const std::vector<CellPlace>& targets() const { return targets_; }
    bool Reached(int column, int row) const { return Bit(reached_, column, row); }
    bool Touched(int column, int row) const { return Bit(touched_, column, row); }
    bool Knocked(int column, int row) const { return Bit(knocked_, column, row); }
    bool TargetReached() const { return targetReached_; }
    const std::vector<Drop>& drops() const { return drops_; }
    // A standing place: solid ground under it, or a lift's or a sideways platform's path.
    bool HasFloor(int column, int row) const;
    // Cells still to go along the best route from a place the hero has stood on to the
    // way out (finish, key or the entry pipe of a bonus room); none when no route leads on.
    std::optional<int> CostToGo(int column, int row) const;
    // The reached standing place with the least cost to go, or, when no route leads out,
    // the one nearest to the way out.
    std::optional<CellPlace> Furthest() const;

private:
    struct Flight {
        float x = 0, feet = 0;  // centre x and the feet's y, in cells, y down
        float vx = 0, vy = 0;   // cells per second
    };
    bool Bit(const std::vector<char>& bits, int column, int row) const;
    void Set(std::vector<char>& bits, int column, int row);
    int Index(CellPlace place) const { return place.row * cells_.width() + place.column; }
    void FindStartsAndTargets();
    void Explore();
    void Visit(CellPlace place, CellPlace from);
    void FlyAll(CellPlace from);
    std::optional<CellPlace> Fly(Flight flight, CellPlace from);
    bool BoxHits(float x, float top, float bottom) const;
    bool LiftTop(int column, int topRow) const;
    bool SidewaysTop(int column, int topRow) const;
    void MarkBody(const Flight& flight, bool& marked);
    void TouchTargets(CellPlace from, int columnLow, int columnHigh, int rowLow, int rowHigh);
    void BuildCosts();

    const LevelCells& cells_;
    std::vector<CellPlace> starts_;
    std::vector<CellPlace> targets_;
    std::vector<CellPlace> lifts_;     // the cells the lifts are placed on
    std::vector<CellPlace> sideways_;  // the cells the sideways platforms are placed on
    struct PipeJump {
        int left, top, right, bottom;  // the entry pipe's rectangle, in cells
        CellPlace out;                 // where this level's exit pipe for the same map lets the hero out
    };
    std::vector<PipeJump> pipeJumps_;
    std::vector<char> reached_, touched_, knocked_, isTarget_, reachesTarget_;
    std::vector<std::vector<int>> cameFrom_;  // per cell: the places a move led here from
    std::vector<int> queue_;
    std::vector<int> cost_;
    std::vector<Drop> drops_;
    bool targetReached_ = false;
};

}  // namespace game
