// One replay being played on a game scene that the caller runs, frame by frame: before each
// frame it feeds the recorded key changes into the engine's input, after it it notes what
// became of the run, and it tells when the run is over (the map finished or left, a death
// when asked to stop there, or the recorded input used up). The headless runner and the
// window's replay both play through it, so they end a run at the same frame.
// Lives no longer than the engine and the scene it watches; while it lives it listens to the
// game scene's finish hooks (and hands them on to whoever set them before).
#pragma once

#include <memory>

#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/ReplayOutcome.h"

namespace engine {
class Engine;
}

namespace game {

class FinishWatch;

class ReplayPlayback final {
public:
    // `replay` outlives the playback. The game scene is loaded by the caller.
    ReplayPlayback(engine::Engine& engine, const Replay& replay, bool stopAtDeath = false);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // Before each frame (in the engine's input hook): this frame's key changes.
    void FeedInput();
    // After each frame: what became of the run so far; true once the run is over, after
    // which the caller runs no more frames of it.
    bool AfterFrame();
    bool over() const { return over_; }
    // The outcome so far; complete once over.
    const ReplayOutcome& outcome() const { return outcome_; }

private:
    engine::Engine& engine_;
    const Replay& replay_;
    bool stopAtDeath_;
    ReplayInput input_;
    std::unique_ptr<FinishWatch> watch_;
    ReplayOutcome outcome_;
    int frame_ = 0;  // the frame fed next
    int lives_ = 0;  // lives after the last frame
    int startCoins_ = 0;
    bool sawHero_ = false;
    bool over_ = false;
};

}  // namespace game
