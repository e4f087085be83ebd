// How much slack each jump of a recorded run has: the jump (its press and its release
// together) is moved alone, a frame at a time, earlier and later, and the run played again,
// until it no longer finishes without a death. The frames it may move and still finish make
// its window; the narrowest window over the run is the moment a person must hit most
// exactly. (The jittered tries move every key at once by a random few frames; this measures
// each jump on its own.)
#pragma once

#include <vector>

#include "game/replay/Replay.h"
#include "game/replay/ReplayRunner.h"

namespace game {

struct JumpWindow {
    int pressFrame = 0;  // the recorded frame of the jump's press
    int earliest = 0;    // how many frames earlier it may come (0 or less)
    int latest = 0;      // how many frames later (0 or more)
    bool limited = false;  // a neighbouring jump, or the run's ends, stopped the search

    int Width() const { return latest - earliest + 1; }
};

class JumpWindows final {
public:
    JumpWindows() = delete;

    // The furthest a jump is moved either way; a window this wide counts as wide enough.
    static constexpr int kReach = 15;

    // One window per press of the jump key, in the run's order. A run that does not finish
    // as recorded has no windows.
    static std::vector<JumpWindow> Measure(ReplayRunner& runner, const Replay& replay);
    // The replay with the jump pressed at events[press] (and its release) moved by `offset`
    // frames; none when the move would cross another jump or leave the run.
    static std::optional<Replay> Moved(const Replay& replay, std::size_t press, int offset);
};

}  // namespace game
