/*
 * Flies a pooled projectile out and back by reversing its sideways velocity whenever a half-life
 * timer runs out. Init restarts the timer and velocity for each flight, and Update runs the base
 * first because that may already have returned the object to the pool.
 */
#include "game/player/PlayerBoomerang.h"

#include "game/player/BulletBallController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void PlayerBoomerang::Init(int direction) {
    BasePlayerBullet::Init(direction);
    dir = direction;
    timeOutMove = static_cast<float>(timeLife) * 0.5f;
    vectorSpeed.x = speed * static_cast<float>(direction);
}

void PlayerBoomerang::Update() {
    BasePlayerBullet::Update();
    // Fallen out or ended by its life: back in the pool, it does nothing more this frame.
    if (!gameObject().activeSelf()) return;
    const float deltaTime = engine().time().deltaTime();
    transform().Translate(vectorSpeed * deltaTime);
    if (body != nullptr) BulletBallController::Spin(*body, speedRotate, deltaTime);
    // The turn comes in the first update that finds the timer spent, after that frame's move.
    if (timeOutMove > 0.0f) {
        timeOutMove -= deltaTime;
    } else {
        timeOutMove = static_cast<float>(timeLife) * 0.5f;
        dir = -dir;
        vectorSpeed.x = speed * static_cast<float>(dir);
    }
}

void PlayerBoomerang::DestroyBullet(bool byCollision) {
    isDestroy = true;
    if (byCollision) SpawnEffectDestroy();
    ReturnToPool();
}

}  // namespace game
