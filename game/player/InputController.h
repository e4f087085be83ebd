// Turns the player's input into calls on the hero and its body. Two sources: the keyboard
// (A, D and Space, polled each frame; the arrow keys, W, a gamepad's stick, pad and south
// button count as the same three keys) and the four operations the on-screen controls call
// (move left/right or stop, jump, enter a pipe, fire). On a desktop F or J, a gamepad's west
// button, S, Down and the pad's down stand in for the fire and pipe buttons. A component on
// the hero; `player` is the hero's CharacterController (not owned).
#pragma once

#include "platform/engine/Component.h"

namespace game {

class BaseObjectController;
class CharacterController;

class InputController final : public engine::Component {
public:
    CharacterController* player = nullptr;

    // The on-screen controls: -1 or 1 while a direction control is held, 0 when released.
    void SetMoveDirection(int direction);
    void Jump();
    void CheckPipe();
    void Fire();

    int heldDirection() const { return dir; }

protected:
    void Update() override;

private:
    // A key made of several sources: held this frame, and whether it went down or up.
    struct VirtualKey {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    void ReadKeys();
    // Ends a knockback and the sideways motion.
    void Stop();
    void StopIfKnockedBack();
    bool Dying() const;
    BaseObjectController* Body() const;

    int dir = 0;
    VirtualKey left_, right_, jump_;
    bool firePressed_ = false;
    bool pipePressed_ = false;
};

}  // namespace game
