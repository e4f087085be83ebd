#include "game/enemies/CannonController.h"

#include "game/enemies/BulletCannon.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

// The scene's hero, or none (tools, or a scene without a gameplay controller).
const CharacterController* SceneHero() {
    return GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
}

}  // namespace

void CannonController::Active() {
    isActive = true;
    timeOut = timeSpawnBullet;
}

void CannonController::Deactive() { isActive = false; }

void CannonController::OnStay(engine::Collider2D& /*other*/) {
    if (!isActive) Active();
}

void CannonController::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (isActive) Deactive();
}

void CannonController::Update() {
    if (!isActive) return;
    if (timeOut > 0.0f) {
        timeOut -= engine().time().deltaTime();
        return;
    }
    timeOut = timeSpawnBullet;
    Fire();
}

void CannonController::Fire() {
    engine::GameObject* ball = engine().pool().Spawn(bulletTemplate);
    if (ball == nullptr) return;  // the pool has logged the unknown path
    const engine::Transform& muzzle = bulletSpawnPos != nullptr ? *bulletSpawnPos : transform();
    ball->transform().SetPosition(muzzle.position());
    SoundController::Play(&SoundController::soundCannon);
    // Towards the hero: right only when the hero is strictly to the right, so a cannon level
    // with the hero (or in a scene without one) fires left.
    const CharacterController* hero = SceneHero();
    const bool right = hero != nullptr && transform().position().x < hero->transform().position().x;
    engine::GameObject* flash = right ? effectRight : effectLeft;
    if (flash != nullptr) flash->SetActive(true);
    auto* bullet = ball->GetComponent<BulletCannon>();
    if (bullet == nullptr) {
        engine::Log::Error("CannonController on '", gameObject().name(), "': template '", bulletTemplate,
                           "' has no BulletCannon; the ball is returned");
        engine().pool().Return(*ball);
        return;
    }
    bullet->StartMove(right ? 1 : -1);
}

}  // namespace game
