/*
 * Damage is subtracted and the animator triggered before the death check, so a listener in OnDie
 * already sees the lowered points.
 */
#include "game/enemies/EnemyHealth.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

// Points refill on each enabling, so an enemy switched off and on again starts with full health.
void EnemyHealth::OnEnable() { currentHealth = numberHealth; }

void EnemyHealth::TakeDamage(int damage, engine::GameObject* objectGiveDamage) {
    currentHealth -= damage;
    if (animator != nullptr) animator->SetTrigger("TakeDamage");
    if (currentHealth <= 0 && OnDie) OnDie(objectGiveDamage);
}

EnemyHealth* EnemyHealth::FindOnSelfOrParents(engine::GameObject& object) {
    for (engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (auto* health = at->gameObject().GetComponent<EnemyHealth>()) return health;
    }
    return nullptr;
}

}  // namespace game
