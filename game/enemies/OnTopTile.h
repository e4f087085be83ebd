// The bump above a block the hero knocks from below: an enemy standing there (its collider
// in layer "Monster") is tossed up at `force`, and a tenth of a second later takes one point
// of damage from the bump; then the bump goes back to the pool. A component of the pooled
// bump object that the block spawns on itself, beside the bump's trigger.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Vector.h"

namespace engine {
class Collider2D;
}

namespace game {

class OnTopTile : public engine::Component {
public:
    static constexpr float kDamageDelay = 0.1f;  // seconds of game time between the toss and the hit
    static constexpr int kDamage = 1;

    engine::Vector2 force{0.0f, 4.0f};  // world units/s given to the enemy's body

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Sequence IEBump(engine::ObjectHandle enemy);
};

}  // namespace game
