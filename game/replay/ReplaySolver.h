// Finds a replay that finishes a map, by playing the real game scene: the run is built
// from short segments of held keys, and every candidate segment is tried by playing the
// whole run again from the start (the simulation is deterministic, so this stands in for
// snapshots). Each round keeps the candidate that got the hero furthest right without
// dying or dropping below the ground line; when no candidate survives, the last segments
// are taken back and tried afresh with other random choices (more of them the more often
// the same place fails).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/replay/Replay.h"
#include "game/replay/ReplayRunner.h"

namespace game {

struct ReplaySolverSettings {
    int segmentFrames = 20;     // frames of one segment (a third of a second)
    int candidates = 8;         // segments tried per round
    int maxFrames = 60 * 240;   // the longest run looked for (the level timer is 300 s)
    int maxRuns = 6000;         // plays of the game scene before giving up
    std::uint64_t seed = 7;     // the solver's own random choices
    bool usePipes = false;      // bonus areas leave through a pipe: let it press S
    ReplayJump jump = ReplayJump::Forgiving;  // the jump setting the runs are played with
    // A hero whose centre is below this height has fallen into a gap: the ground's top is
    // two cells over the map's bottom edge (y = -5.26), and a small hero's centre stands
    // about 0.35 over it.
    float fallenY = -4.6f;
};

class ReplaySolver final {
public:
    ReplaySolver(ReplayRunner& runner, ReplaySolverSettings settings) : runner_(runner), settings_(settings) {}

    // A finishing replay of `mapName` (arriving through the exit pipe for `arriveFrom`
    // when not empty), or none when the budget ran out. Progress lines go to `log`.
    std::optional<Replay> Solve(const std::string& mapName, const std::string& arriveFrom, std::ostream& log);

    int runs() const { return runs_; }

    // Held keys per frame, one bit per key of Replay::Keys(), turned into key changes.
    static std::vector<ReplayEvent> EventsOf(const std::vector<std::uint8_t>& held);

private:
    std::vector<std::uint8_t> RandomSegment(std::uint64_t& state) const;
    Replay ReplayOf(const std::vector<std::uint8_t>& held) const;

    ReplayRunner& runner_;
    ReplaySolverSettings settings_;
    std::string mapName_;
    std::string arriveFrom_;
    int runs_ = 0;
};

}  // namespace game
