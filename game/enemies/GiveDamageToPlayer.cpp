/*
 * Turns a trigger contact, on entry and again while it lasts, into a hit on the hero controller
 * found through the touched collider's parents.
 */
#include "game/enemies/GiveDamageToPlayer.h"

#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {

void GiveDamageToPlayer::OnContact(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kPlayer) return;
    if (auto* hero = other.gameObject().GetComponentInParent<CharacterController>()) hero->TakeDamage(&gameObject());
}

}  // namespace game
