// The looping jumper: throws its object up in an arc under its own gravity, and when the
// object falls back below its launch point puts it back there and throws it again after a
// pause (fireballs leaping out of lava). It sleeps until the activation zone (layer
// "ActiveMonster") touches the collider on its own object; one left far behind the view while
// it pauses is switched off for good. A component of the jumping object; `body` is the part
// turned to the flight direction.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class ObjectMoveLoop final : public engine::Component {
public:
    // A jumper this far left of the view's left border (world units) is behind the hero for good.
    static constexpr float kLeftBehindDistance = 5.0f;

    float gravity = -10.0f;                // world units/s², its own: no body pulls it down
    engine::Vector2 startSpeed;            // launch velocity, world units/s
    float timeDelay = 1.0f;                // pause between jumps, seconds
    float delayStart = 1.0f;               // pause before the first jump after waking, seconds
    bool canRotateInMove = true;           // kept for the template's own use; the flight always turns `body`
    engine::Transform* body = nullptr;     // turned to the flight direction; may be absent. Not owned
    float offsetAngle = 0.0f;              // degrees added to the flight angle (the art's own heading)
    engine::Vector3 vectorSpeed;           // current velocity, world units/s
    engine::Vector3 startPos;              // launch point
    engine::Vector3 angle;                 // Euler angles given to `body`, degrees
    float timeOut = 0.0f;                  // pause left, seconds
    bool isInit = false;                   // startPos taken
    bool isMove = false;                   // running
    engine::Animator* animator = nullptr;  // enabled on waking; may be absent. Not owned
    bool PlaySoundOnStart = false;         // each jump plays the fireball sound as it leaves
    bool isPlaySound = false;              // the sound of this jump has played

    // Wakes the jumper: the first waking takes the launch point; each one starts with a
    // pause of `delayStart`.
    void Active();
    void StopMove() { isMove = false; }
    // Back to the launch point with the launch velocity, for the next jump.
    void ResetMove();
    // Turns `body` to the current flight direction.
    void RotateInMove();

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { WakeOnZone(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { WakeOnZone(other); }

private:
    void WakeOnZone(const engine::Collider2D& other);
    void Pause(float deltaTime);
    void Fly(float deltaTime);
    // The view's left border of the level builder that placed this object, or none.
    const engine::Transform* LeftBorder() const;
};

}  // namespace game
