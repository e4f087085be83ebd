// Contact damage: the hero touching this object's collider is hit, with this object as the
// source (the hero decides what a hit does: grace, shield, knockback away from the source).
// On an enemy's root or a child of it, so that a shielded hero finds the enemy's hit points
// among the parents of the source.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

// Not final: the boss's bolt is contact damage whose touch also ends it (BossBullet).
class GiveDamageToPlayer : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }

private:
    void OnContact(engine::Collider2D& other);
};

}  // namespace game
