// Feeds a replay's key changes into the engine's input, frame by frame: the game scene
// reads them exactly as it reads a keyboard. Shared by the headless runner and the window.
#pragma once

#include <cstddef>

#include "game/replay/Replay.h"

namespace engine {
class Input;
}

namespace game {

class ReplayInput final {
public:
    explicit ReplayInput(const Replay& replay) : replay_(replay) {}

    // The key changes of `frame`, in file order; frames must come in increasing order.
    void Apply(engine::Input& input, int frame);
    // Every key of the replay still held is let go, so that nothing stays pressed after it.
    void ReleaseAll(engine::Input& input) const;

private:
    const Replay& replay_;
    std::size_t next_ = 0;
};

}  // namespace game
