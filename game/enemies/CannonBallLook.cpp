/*
 * Copies the sign of the ball's sideways speed into the picture's horizontal flip.
 */
#include "game/enemies/CannonBallLook.h"

#include "game/enemies/BulletCannon.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void CannonBallLook::LateUpdate() {
    if (ball != nullptr && picture != nullptr) picture->flipX = ball->vectorSpeed.x < 0.0f;
}

}  // namespace game
