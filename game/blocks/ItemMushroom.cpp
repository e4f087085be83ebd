/*
 * Leaves the effect to the hero; a null hero is ignored.
 */
#include "game/blocks/ItemMushroom.h"

#include "game/player/CharacterController.h"

namespace game {

void ItemMushroom::OnItemActive(CharacterController* hero) {
    if (hero != nullptr) hero->ActiveItemMushroom();
}

}  // namespace game
