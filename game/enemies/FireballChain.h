// A chain of fireballs turning about its base. Something else turns the chain's object (an
// AutoRotation on the template); once the activation zone (layer "ActiveMonster") has touched
// the chain's collider, this keeps every fireball at the fixed world orientation `offset`
// while it circles, so flames that point up stay pointing up. A component of the turning
// chain object, whose children are the fireballs.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class FireballChain final : public engine::Component {
public:
    std::vector<engine::Transform*> child;  // the fireballs; not owned
    engine::Vector3 offset;                 // their world orientation, Euler degrees
    bool isMove = false;                    // woken
    engine::Vector3 unusedAngles;           // kept for the template's use; nothing reads it

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { WakeOnZone(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { WakeOnZone(other); }

private:
    void WakeOnZone(const engine::Collider2D& other);
};

}  // namespace game
