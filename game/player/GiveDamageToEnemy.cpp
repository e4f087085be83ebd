/*
 * Narrows trigger contacts down to monsters with health and damages them, holding the last one's
 * handle so repeated stay calls stop at the first check.
 */
#include "game/player/GiveDamageToEnemy.h"

#include "game/enemies/EnemyHealth.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {

void GiveDamageToEnemy::OnContact(engine::Collider2D& other) {
    engine::GameObject& touched = other.gameObject();
    if (touched.handle() == objectTakeDamage) return;
    if (touched.layer() != GameLayers::kMonster) return;
    EnemyHealth* health = touched.GetComponent<EnemyHealth>();
    if (health == nullptr) return;
    objectTakeDamage = touched.handle();
    health->TakeDamage(kDamage, &gameObject());
}

void GiveDamageToEnemy::OnTriggerExit2D(engine::Collider2D& other) {
    // Another enemy's exit leaves the memory alone, so the remembered one stays protected.
    if (other.gameObject().handle() == objectTakeDamage) objectTakeDamage = {};
}

}  // namespace game
