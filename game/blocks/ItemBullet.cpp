/*
 * Moves the item in two timed phases, up and then briefly back, and hands the pickup to the hero.
 * OnEnable restarts the phases for each spawn.
 */
#include "game/blocks/ItemBullet.h"

#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void ItemBullet::OnEnable() {
    isCollidingPlayer = false;
    direction = 1;
    timeMove = timeMoveDefaut;
}

// Replaces the base update: this item has no leaving-the-field rule.
void ItemBullet::Update() {
    if (timeMove > 0.0f) {
        const float step = engine().time().deltaTime();
        timeMove -= step;
        transform().Translate(speedMove * (static_cast<float>(direction) * step));
    } else if (direction == 1) {
        // Once this second phase runs out, direction is -1 and neither branch applies, so the item
        // rests.
        timeMove = kSettle;
        direction = -1;
    }
}

void ItemBullet::OnItemActive(CharacterController* hero) {
    if (hero != nullptr) hero->ActiveItemBullet();
}

}  // namespace game
