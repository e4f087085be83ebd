// Turns the player's input into calls on the hero and its body. Two sources: the keyboard
// (A, D and Space, polled each frame; the arrow keys, W, a gamepad's stick, pad and south
// button count as the same three keys) and the four operations the on-screen controls call
// (move left/right or stop, jump, enter a pipe, fire). On a desktop F or J, a gamepad's west
// button, S, Down and the pad's down stand in for the fire and pipe buttons. A component on
// the hero; `player` is the hero's CharacterController (not owned).
//
// Jumps are forgiving unless `classicJump` is set (the "ClassicJump" preference, read when
// the component is enabled): the jump is cut short when the button is let go while rising,
// a hero that walked off an edge may still jump for `ledgeGrace`, and a jump pressed up to
// `jumpBuffer` before the hero can jump happens as soon as it can. Classic jumps are the
// fixed jump of the keys and operations below, with the body's own jump count alone.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class BaseObjectController;
class CharacterController;

class InputController final : public engine::Component {
public:
    CharacterController* player = nullptr;
    bool classicJump = false;
    float ledgeGrace = 0.1f;        // seconds of game time; HeroTuning says why
    float jumpBuffer = 0.12f;       // seconds of game time
    float jumpReleaseShare = 0.7f;  // of the upward speed, kept when the jump is let go

    // The on-screen controls: -1 or 1 while a direction control is held, 0 when released.
    void SetMoveDirection(int direction);
    void Jump();
    void CheckPipe();
    void Fire();
    // Whether the on-screen jump control is held, told by the controls every frame (Jump
    // counts as holding it until then).
    void SetJumpHeld(bool held) { onScreenJumpHeld_ = held; }

    int heldDirection() const { return dir; }

protected:
    void OnEnable() override;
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
    void ClassicJump();
    // Forgiving jumps: a press is kept for the buffer; each frame the kept press jumps when
    // the hero can, and a rising jump whose button is let go is cut short.
    void PressJump();
    void UpdateForgivingJump();
    void TryKeptJump();
    bool CanJump() const;
    double GameTime() const;
    BaseObjectController* Body() const;

    int dir = 0;
    VirtualKey left_, right_, jump_;
    bool firePressed_ = false;
    bool pipePressed_ = false;
    bool onScreenJumpHeld_ = false;
    bool jumpKept_ = false;        // a press waits for the hero to be able to jump
    double jumpPressedAt_ = 0.0;   // game time of that press
    double groundedAt_ = -1e9;     // game time the body last stood on something
    bool jumpRising_ = false;      // the body rises from a jump of the player's
};

}  // namespace game
