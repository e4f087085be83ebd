/*
 * Tosses a monster that enters the trigger, hurts it after a short wait, then returns its own
 * object to the pool.
 */
#include "game/enemies/OnTopTile.h"

#include "game/enemies/EnemyHealth.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

void OnTopTile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kMonster) return;
    StartSequence(IEBump(other.gameObject().handle()));
}

// Takes a handle because the enemy can be destroyed during the wait, so it is looked up again
// afterwards. An enemy without a body or health component simply skips that step.
engine::Sequence OnTopTile::IEBump(engine::ObjectHandle enemy) {
    if (engine::GameObject* object = enemy.Get()) {
        if (auto* body = object->GetComponent<BaseObjectController>()) body->SetVelocity(force.x, force.y, true);
    }
    co_await engine::WaitForSeconds(kDamageDelay);
    // The enemy may have gone in the meantime; then there is nothing to hurt.
    if (engine::GameObject* object = enemy.Get()) {
        if (auto* health = object->GetComponent<EnemyHealth>()) health->TakeDamage(kDamage, &gameObject());
    }
    engine().pool().Return(gameObject());
}

}  // namespace game
