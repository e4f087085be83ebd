#include "game/enemies/GiveDamageToPlayer.h"

#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#if __has_include("game/player/CharacterController.h")  // until the hero is merged
#include "game/player/CharacterController.h"
#define QUILLORUN_HERO 1
#endif

namespace game {

void GiveDamageToPlayer::OnContact(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kPlayer) return;
#ifdef QUILLORUN_HERO
    if (auto* hero = other.gameObject().GetComponentInParent<CharacterController>()) hero->TakeDamage(&gameObject());
#endif
}

}  // namespace game
