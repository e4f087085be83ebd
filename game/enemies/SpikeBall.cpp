/*
 * Moves a pooled ball down frame by frame until it either drops past the fall-out line or touches
 * something and is replaced by an enemy. Update runs only while isMove is set, which enabling
 * does. Both endings clear that flag and the vertical speed before handing the ball back to the
 * pool.
 */
#include "game/enemies/SpikeBall.h"

#include "game/enemies/BaseEnemyMove.h"
#include "game/gameplay/GamePlayController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void SpikeBall::Update() {
    if (!isMove) return;
    const float deltaTime = engine().time().deltaTime();
    // Speed changes before position: from rest, with gravity -20 and a 0.02 s frame, speed becomes
    // -0.4 and the ball drops 0.008.
    speedMove.y += gravity * deltaTime;
    transform().Translate(speedMove * deltaTime);
    // Nothing is left to land on down there; without this the ball would fall for ever.
    if (transform().position().y < kFallOutY) {
        isMove = false;
        // OnEnable sets only isMove, so a reused ball would otherwise start at its old falling
        // speed.
        speedMove.y = 0.0f;
        engine().pool().Return(gameObject());
    }
}

int SpikeBall::DirectionToHero() const {
    const CharacterController* hero =
        GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
    // The comparison is strict, so equal x gives -1.
    return hero != nullptr && transform().position().x < hero->transform().position().x ? 1 : -1;
}

void SpikeBall::Hatch(const engine::Collider2D& /*other*/) {
    isMove = false;
    speedMove.y = 0.0f;
    const engine::Vector3 at = transform().position();
    if (!effectDisappear.empty()) engine().pool().Spawn(effectDisappear, at);
    const int direction = DirectionToHero();
    // Each hatched enemy gets its own depth, as the level builder gives the placed ones.
    const float depth = GamePlayController::instance != nullptr
                            ? MapLoader::EnemyDepth(GamePlayController::instance->SpawnEnemy())
                            : 0.0f;
    // If no enemy is created, the ball still goes back to the pool below.
    if (engine::GameObject* enemy = engine().Instantiate(enemyTemplate, gameObject().scene(), nullptr)) {
        enemy->transform().SetPosition(at + engine::Vector3{0.0f, kHatchHeight, depth});
        enemy->SetActive(true);
        enemy->transform().SetParent(nullptr, true);
        if (auto* walk = enemy->GetComponent<BaseEnemyMove>()) walk->startDirection = direction;
        if (auto* body = enemy->GetComponent<BaseObjectController>()) body->SetMoveDirection(direction);
    }
    engine().pool().Return(gameObject());
}

}  // namespace game
