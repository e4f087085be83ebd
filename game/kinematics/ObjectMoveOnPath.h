// The path mover: shuttles its object between two points with a pause at each end, for as
// long as the scene lives. Moving platforms carry one (a kinematic body standing on an
// object tagged "MovingPlatform" rides it through this component), and so do enemies that
// follow a path. It sleeps until the activation zone (layer "ActiveMonster") touches the
// collider on its own object. A component of the moving object.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class ObjectMoveOnPath final : public engine::Component {
public:
    float speedMove = 0.0f;  // along the path, world units/s
    engine::Vector3 start;   // path ends, offsets from the object's initial position
    engine::Vector3 end;
    float delayStart = 0.0f;        // pause before leaving the start end, seconds
    float delayEnd = 0.0f;          // pause before leaving the far end, seconds
    float delayActive = 0.0f;       // pause after waking, seconds
    bool beginAtStart = false;      // on waking, jump to the `start` offset first
    engine::Vector3 initPos;        // position on creation, taken again on waking
    engine::Vector3 editorInitPos;  // kept for the template's own use; the mover never reads it
    engine::Vector3 vectorSpeed;    // unit direction from start to end; zero when they coincide
    bool isActive = false;          // woken
    bool isInit = false;            // woken at least once
    int direction = 1;              // 1 towards end, -1 back
    float timeOut = 0.0f;           // pause left, seconds
    float timeMove = 0.0f;          // duration of one leg, seconds
    float timeOutMove = 0.0f;       // time left in the current leg, seconds
    bool canMove = false;           // set on waking

    // Wakes the mover: after `delayActive` it runs its first leg, from where it stands to
    // `end` (or from `start`, when `beginAtStart`).
    void Active();

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { WakeOnZone(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { WakeOnZone(other); }

private:
    void WakeOnZone(const engine::Collider2D& other);
    // Seconds to cover `distance` at `speedMove`; 0 (the mover stands) for a speed of 0 or less.
    float LegTime(float distance) const;
};

}  // namespace game
