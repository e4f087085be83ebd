/*
 * Passes the pick-up to the hero; without one, nothing happens.
 */
#include "game/blocks/ItemShield.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemShield::OnItemActive(CharacterController* hero) {
    if (hero != nullptr) hero->ActiveItemShield();
}

}  // namespace game
