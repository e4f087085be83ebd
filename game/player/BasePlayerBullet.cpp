/*
 * Runs a projectile from Init to the pool. Update ends it by fall-out or age, and OnContact by
 * touch; the last two go through the virtual DestroyBullet, so a derived kind can change that
 * ending.
 */
#include "game/player/BasePlayerBullet.h"

#include "game/enemies/EnemyHealth.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"

namespace game {

void BasePlayerBullet::Init(int direction) {
    isDestroy = false;
    timeOut = static_cast<float>(timeLife);
    if (usingScale) transform().SetLocalScale(direction == 1 ? scaleRight : scaleLeft);
}

void BasePlayerBullet::Update() {
    if (transform().position().y < kFallOutY) {
        // A fallen projectile skips DestroyBullet and so leaves no end effect.
        ReturnToPool();
        return;
    }
    if (timeOut > 0.0f) {
        timeOut -= engine().time().deltaTime();
    } else {
        DestroyBullet(false);
    }
}

void BasePlayerBullet::OnContact(engine::Collider2D& other) {
    // Enter and stay both arrive here, so a projectile overlapping two enemies would hurt both;
    // the flag lets only the first contact count until Init clears it.
    if (isDestroy) return;
    engine::GameObject& touched = other.gameObject();
    if (touched.layer() == GameLayers::kMonster) {
        if (auto* health = touched.GetComponent<EnemyHealth>()) health->TakeDamage(1, &gameObject());
    }
    // Whatever it touched ends it; the layer table decides what it can touch at all.
    DestroyBullet(true);
}

void BasePlayerBullet::DestroyBullet(bool /*byCollision*/) {
    isDestroy = true;
    SpawnEffectDestroy();
    ReturnToPool();
}

void BasePlayerBullet::SpawnEffectDestroy() {
    if (!effectDestroy.empty()) engine().pool().Spawn(effectDestroy, transform().position());
}

void BasePlayerBullet::ReturnToPool() { engine().pool().Return(gameObject()); }

}  // namespace game
