/*
 * Runs the boss on three independent countdowns, for shots, jumps and the switch between walking
 * and standing, each refilled with a random length from its range. The base class handles waking,
 * damage and death; Update here runs the base step first and goes on only while the boss is awake,
 * alive and switched on. Walking goes through the kinematic body alone: StartMove and StopMove
 * give it a direction, and a wall contact reverses it.
 */
#include "game/enemies/BossController.h"

#include "game/enemies/BossBullet.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

BossController* BossController::instance = nullptr;

void BossController::Awake() {
    BaseEnemyController::Awake();
    instance = this;
    if (baseObjectController != nullptr) {
        BaseObjectController* body = baseObjectController;
        // During a pause the direction is 0 and its negation is still 0, so a wall contact does
        // not set a standing boss walking.
        wall_ = body->OnCollidingVertical.Subscribe([body] { body->SetMoveDirection(-body->direction); });
    }
}

void BossController::OnDestroy() {
    // A boss created later may already have taken the pointer, and the end of an older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void BossController::KillBoss() {
    if (healthController == nullptr) {
        engine::Log::Error("BossController on '", gameObject().name(), "' has no hit points; the key cannot finish it");
        return;
    }
    healthController->TakeDamage(kKeyDamage, nullptr);
}

void BossController::Reset() {
    BaseEnemyController::Reset();
    timeOutFire = RandomIn(rangeFirerate);
    timeOutJump = RandomIn(rangeTimeJump);
    timeOutMove = RandomIn(rangeTimeOutMove);
}

void BossController::Update() {
    BaseEnemyController::Update();
    // Tested after the base step because that step can switch the object off, for instance when
    // the boss has fallen out of the map.
    if (!isActive || isDie || !gameObject().activeSelf()) return;
    const float deltaTime = engine().time().deltaTime();
    // A countdown that runs out acts on the following frame: 0.01 s left and a 0.016 s frame leave
    // -0.006, and the next Update fires.
    if (timeOutFire > 0.0f) {
        timeOutFire -= deltaTime;
    } else {
        Fire();
    }
    if (timeOutJump > 0.0f) {
        timeOutJump -= deltaTime;
    } else {
        if (baseObjectController != nullptr) baseObjectController->StartJump();
        timeOutJump = RandomIn(rangeTimeJump);
    }
    if (isMove) {
        if (timeMove > 0.0f) {
            timeMove -= deltaTime;
        } else {
            StopMove();
        }
    } else if (timeOutMove > 0.0f) {
        timeOutMove -= deltaTime;
    } else {
        StartMove();
    }
}

void BossController::Fire() {
    // Refilled before anything can fail, so a missing template is tried again after a full
    // interval and not on every frame.
    timeOutFire = RandomIn(rangeFirerate);
    engine::GameObject* object = engine().pool().Spawn(bossBullet);
    if (object == nullptr) return;  // the pool has logged the unknown path
    const engine::Transform& muzzle = bulletSpawnPos != nullptr ? *bulletSpawnPos : transform();
    object->transform().SetPosition(muzzle.position());
    const bool right = baseObjectController != nullptr && baseObjectController->isMoveRight;
    if (auto* bullet = object->GetComponent<BossBullet>()) {
        bullet->Init(right ? 1 : -1);
    } else {
        engine::Log::Error("BossController on '", gameObject().name(), "': template '", bossBullet,
                           "' has no BossBullet; the bolt is returned");
        engine().pool().Return(*object);
        return;
    }
    // The open, glowing mouth of the shot; the clips show it.
    if (animator != nullptr) animator->SetTrigger("Fire");
    SoundController::Play(&SoundController::soundBossBullet);
}

void BossController::StartMove() {
    timeMove = RandomIn(rangeTimeMove);
    // The heading is picked once per walk: a hero who jumps over the boss is not followed until
    // the next StartMove or StopMove.
    if (baseObjectController != nullptr) baseObjectController->SetMoveDirection(DirectionToHero());
    isMove = true;
}

void BossController::StopMove() {
    timeOutMove = RandomIn(rangeTimeOutMove);
    if (baseObjectController != nullptr) {
        // Turned to the hero, then stopped: direction 0 keeps the facing.
        baseObjectController->SetMoveDirection(DirectionToHero());
        baseObjectController->SetMoveDirection(0);
    }
    isMove = false;
}

float BossController::RandomIn(engine::Vector2 range) { return engine().random().Range(range.x, range.y); }

int BossController::DirectionToHero() const {
    const CharacterController* hero =
        GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
    // The comparison is strict, so a hero at exactly the same x counts as being on the left.
    return hero != nullptr && transform().position().x < hero->transform().position().x ? 1 : -1;
}

}  // namespace game
