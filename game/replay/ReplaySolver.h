// Finds a replay that finishes a map, by playing the real game scene: the run is built
// from short segments of held keys, and every candidate segment is tried by playing the
// whole run again from the start (the simulation is deterministic, so this stands in for
// snapshots). Each round keeps the candidate that got the hero furthest along the level's
// route (LevelReach: the cells still to go to the finish, the key or a bonus room's way out,
// so waiting for a lift, riding it up, climbing back leftwards and pipes all count as
// progress) without dying or dropping into a gap, and that also survives a few copies of
// the run with its key changes moved by up to 3 frames (and, on a boss level, other seeds).
// When no candidate survives, the last segments are taken back and tried afresh with other
// random choices (more of them the more often the same place fails). A run that finishes
// is kept only when it passes ReplayTrials; in "collect everything" mode only when it also
// took every coin and emptied every block, and a run that leaves a reward behind the view
// is dropped at once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/replay/Replay.h"
#include "game/replay/ReplayRunner.h"
#include "game/replay/ReplayTrials.h"

namespace game {

class LevelCells;
class LevelReach;
class LevelFile;

struct ReplaySolverSettings {
    int segmentFrames = 20;     // frames of one segment (a third of a second)
    int candidates = 8;         // segments tried per round
    int maxFrames = 60 * 240;   // the longest run looked for (the level timer is 300 s)
    int maxRuns = 400000;       // plays of the game scene before giving up
    std::uint64_t seed = 7;     // the solver's own random choices
    bool usePipes = false;      // bonus areas leave through a pipe: press S often
    ReplayJump jump = ReplayJump::Forgiving;  // the jump setting the runs are played with
    bool collectAll = false;    // finish only having taken every coin and emptied every block
    bool bossSeeds = false;     // the map has a boss: try other engine seeds too
    int jitterChecks = 10;      // jittered copies each kept candidate must survive
    std::string progressPath;   // when set, the best run so far is written there as it grows
    // A hero whose centre is below this height has fallen into a gap: the ground's top is
    // two cells over the map's bottom edge (y = -5.26), and a small hero's centre stands
    // about 0.35 over it.
    float fallenY = -4.6f;
};

class ReplaySolver final {
public:
    ReplaySolver(ReplayRunner& runner, ReplaySolverSettings settings);
    ~ReplaySolver();

    // A finishing replay of `mapName` (arriving through the exit pipe for `arriveFrom`
    // when not empty), or none when the budget ran out. Progress lines go to `log`.
    std::optional<Replay> Solve(const std::string& mapName, const std::string& arriveFrom, std::ostream& log);

    int runs() const { return runs_; }
    // The trials of the replay Solve returned.
    const TrialsSummary& trials() const { return trials_; }

    // Held keys per frame, one bit per key of Replay::Keys(), turned into key changes.
    static std::vector<ReplayEvent> EventsOf(const std::vector<std::uint8_t>& held);

private:
    std::vector<std::uint8_t> RandomSegment(std::uint64_t& state) const;
    Replay ReplayOf(const std::vector<std::uint8_t>& held) const;
    void LoadRoute(std::ostream& log);
    // How far along the route the run ended (more is better).
    float Score(const ReplayOutcome& outcome, const std::vector<std::uint8_t>& held) const;
    bool Fallen(const ReplayOutcome& outcome) const;
    // A coin or a block left behind the view's left edge, where the hero cannot go back.
    static bool LeftRewardBehind(const ReplayOutcome& outcome);
    bool Steady(const std::vector<std::uint8_t>& held, std::uint64_t& state);

    ReplayRunner& runner_;
    ReplaySolverSettings settings_;
    std::string mapName_;
    std::string arriveFrom_;
    int runs_ = 0;
    TrialsSummary trials_;
    // The level's cells and reach, for the route; none when the level cannot be read.
    std::unique_ptr<LevelFile> level_;
    std::unique_ptr<LevelCells> cells_;
    std::unique_ptr<LevelReach> reach_;
    float originY_ = 6.5f;  // world y of the map's top edge
};

}  // namespace game
