#include "game/replay/JumpWindows.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr int kLateFrames = 60;

bool IsJump(const ReplayEvent& event) { return event.key == engine::Key::Space; }

bool FinishesAlive(ReplayRunner& runner, const Replay& replay) {
    ReplayRunner::Options options;
    options.stopAtDeath = true;
    const ReplayOutcome outcome = runner.Run(replay, options);
    return outcome.finished && outcome.deaths == 0;
}

// The release that ends the press at `press`, if the run lets go of the key.
std::optional<std::size_t> ReleaseOf(const Replay& replay, std::size_t press) {
    for (std::size_t i = press + 1; i < replay.events.size(); ++i) {
        if (IsJump(replay.events[i])) {
            if (!replay.events[i].down) return i;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The frames of the jump key's changes just before the press and just after the release.
int PreviousJumpFrame(const Replay& replay, std::size_t press) {
    for (std::size_t i = press; i-- > 0;) {
        if (IsJump(replay.events[i])) return replay.events[i].frame;
    }
    return -1;
}

int NextJumpFrame(const Replay& replay, std::size_t after) {
    for (std::size_t i = after + 1; i < replay.events.size(); ++i) {
        if (IsJump(replay.events[i])) return replay.events[i].frame;
    }
    return replay.frames;
}

// Moves the jump outwards one frame at a time in `step`'s direction while the run still
// finishes; returns the furthest offset that did, and whether the search was stopped by a
// neighbour rather than by a failure.
int Widen(ReplayRunner& runner, const Replay& replay, std::size_t press, int step, bool& limited) {
    int good = 0;
    for (int offset = step; offset * step <= JumpWindows::kReach; offset += step) {
        std::optional<Replay> moved = JumpWindows::Moved(replay, press, offset);
        if (!moved) {
            limited = true;
            return good;
        }
        // A jump taken later may reach the finish a little later: give it the time.
        moved->frames = replay.frames + kLateFrames;
        if (!FinishesAlive(runner, *moved)) return good;
        good = offset;
    }
    return good;
}

}  // namespace

std::optional<Replay> JumpWindows::Moved(const Replay& replay, std::size_t press, int offset) {
    if (press >= replay.events.size() || !IsJump(replay.events[press]) || !replay.events[press].down) {
        return std::nullopt;
    }
    const std::optional<std::size_t> release = ReleaseOf(replay, press);
    const std::size_t last = release.value_or(press);
    const int pressFrame = replay.events[press].frame + offset;
    const int endFrame = replay.events[last].frame + offset;
    // The jump keeps a frame between itself and its neighbours, so no press merges with
    // another and the key's changes keep their order.
    if (pressFrame <= PreviousJumpFrame(replay, press) || endFrame >= NextJumpFrame(replay, last)) return std::nullopt;
    if (pressFrame < 0) return std::nullopt;
    Replay moved = replay;
    moved.events[press].frame = pressFrame;
    if (release) moved.events[*release].frame = endFrame;
    std::stable_sort(moved.events.begin(), moved.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return moved;
}

std::vector<JumpWindow> JumpWindows::Measure(ReplayRunner& runner, const Replay& replay) {
    std::vector<JumpWindow> windows;
    if (!FinishesAlive(runner, replay)) return windows;
    for (std::size_t i = 0; i < replay.events.size(); ++i) {
        const ReplayEvent& event = replay.events[i];
        if (!IsJump(event) || !event.down) continue;
        JumpWindow window;
        window.pressFrame = event.frame;
        window.earliest = Widen(runner, replay, i, -1, window.limited);
        window.latest = Widen(runner, replay, i, +1, window.limited);
        windows.push_back(window);
    }
    return windows;
}

}  // namespace game
