// The base of the hero's projectiles: a life time, the mirror to the flight direction, one
// point of damage to an enemy it touches and the end of the projectile, which returns it to
// the object pool. Kinds derive from it and keep this order of virtual operations: Init, the
// per-frame hook, DestroyBullet. Spawned by the hero; the pool owns the instances.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class BaseObjectController;

class BasePlayerBullet : public engine::Component {
public:
    BaseObjectController* baseObjectController = nullptr;  // may be absent
    int timeLife = 5;   // seconds
    float speed = 0.0f; // world units per second
    float timeOut = 0.0f;
    bool isDestroy = false;
    std::string effectDestroy;  // template path of the end effect; empty for none
    bool usingScale = true;
    engine::Vector3 scaleRight{1.0f, 1.0f, 1.0f};
    engine::Vector3 scaleLeft{-1.0f, 1.0f, 1.0f};

    static constexpr float kFallOutY = -10.0f;

    // Direction 1 flies right, anything else left. Makes a pooled projectile new again.
    virtual void Init(int direction);
    virtual void DestroyBullet(bool byCollision);

protected:
    // The per-frame hook: fall-out, then the life count-down.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }

    // Spawns the end effect where the projectile is.
    void SpawnEffectDestroy();
    void ReturnToPool();

private:
    void OnContact(engine::Collider2D& other);
};

}  // namespace game
