// A spring: when the hero lands on it, it plays its "Active" animation, whose "PumpUp" event
// launches the hero at one and a half times its jump speed; its trigger box rests for half a
// second so that one landing launches once. A component of the spring template's root,
// beside the trigger box and the animator; the pool owns the instances.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace game {

class BaseObjectController;

class SpringController final : public engine::Component {
public:
    static constexpr float kLaunch = 1.5f;   // of the launched body's jump speed
    static constexpr float kBoxRest = 0.5f;  // seconds of game time the box is off after a touch

    engine::Animator* animator = nullptr;              // plays "Active" and raises "PumpUp"
    engine::BoxCollider2D* box = nullptr;              // the trigger the hero touches
    BaseObjectController* objectController = nullptr;  // the body that touched it last

    // Launches the body that touched the spring last, if it has one. Called by the "PumpUp"
    // event of the "Active" animation.
    void PumpUp();

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Sequence IEActive();
};

}  // namespace game
