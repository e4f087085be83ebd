// A cannon: while something stays in its trigger zone (the layer table lets only the hero's
// body reach it) it fires a cannon ball towards the hero every `timeSpawnBullet` seconds,
// the first one a full interval after the zone is entered, and flashes the muzzle on the
// side it fires from. A component of the cannon's root object, which carries the zone; the
// muzzle and both flashes are its children.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CannonController final : public engine::Component {
public:
    std::string bulletTemplate;                   // pooled BulletCannon template path
    engine::Transform* bulletSpawnPos = nullptr;  // where each ball appears
    float timeSpawnBullet = 3.0f;                 // seconds between shots
    engine::GameObject* effectLeft = nullptr;     // flash shown when firing left; may be absent
    engine::GameObject* effectRight = nullptr;    // and right
    float timeOut = 0.0f;                         // seconds to the next shot
    bool isActive = false;                        // firing

    void Active();
    void Deactive();

protected:
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnStay(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnStay(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void OnStay(engine::Collider2D& other);
    void Fire();
};

}  // namespace game
