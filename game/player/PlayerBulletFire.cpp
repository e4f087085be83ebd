/*
 * Moves the projectile along x at the velocity Init sets, translating before the base update,
 * which can end the flight.
 */
#include "game/player/PlayerBulletFire.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void PlayerBulletFire::Init(int direction) {
    BasePlayerBullet::Init(direction);
    vectorSpeed.x = speed * static_cast<float>(direction);
}

void PlayerBulletFire::Update() {
    transform().Translate(vectorSpeed * engine().time().deltaTime());
    BasePlayerBullet::Update();
}

}  // namespace game
