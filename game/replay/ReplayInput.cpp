/*
 * Plays recorded key changes into the input through a cursor that only moves forward, so one
 * object serves one pass over the replay.
 */
#include "game/replay/ReplayInput.h"

#include "platform/input/Input.h"

namespace game {

void ReplayInput::Apply(engine::Input& input, int frame) {
    // With <= instead of ==, changes from a skipped frame are applied late rather than blocking
    // the cursor.
    while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame) {
        const ReplayEvent& event = replay_.events[next_++];
        if (event.down) {
            input.KeyDown(event.key);
        } else {
            input.KeyUp(event.key);
        }
    }
}

void ReplayInput::ReleaseAll(engine::Input& input) const {
    for (const engine::Key key : Replay::Keys()) {
        if (input.GetKey(key)) input.KeyUp(key);
    }
}

}  // namespace game
