/*
 * Hands the pick-up to the hero; a null hero is ignored.
 */
#include "game/blocks/ItemLife.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemLife::OnItemActive(CharacterController* hero) {
    if (hero != nullptr) hero->ActiveItemLife();
}

}  // namespace game
