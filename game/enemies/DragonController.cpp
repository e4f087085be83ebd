/*
 * Touches of the activation zone set isActive, and from then on Update drives everything by frame
 * time. Alive, the dragon moves first and then runs the drop timer, so a ball leaves from the
 * position just reached. Once Die has set isDie, Update does nothing but the fall.
 */
#include "game/enemies/DragonController.h"

#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void DragonController::Awake() {
    if (healthController != nullptr) {
        healthController->OnDie = [this](engine::GameObject* source) { Die(source); };
    }
}

// Enter and stay touches both arrive here; the isActive check keeps repeated touches from
// restarting the timers. Die leaves isActive set, so a dying dragon is not woken again.
void DragonController::WakeOnZone(const engine::Collider2D& other) {
    if (!isActive && other.gameObject().layer() == GameLayers::kActiveMonster) Active();
}

void DragonController::Active() {
    isDie = false;
    isActive = true;
    timeDelay = fireRate;
    timeMoveNormal = timeMoveNormalDefault;
    isAttack = false;
    FaceDirection();
}

void DragonController::FaceDirection() { transform().SetLocalScale(direction == 1 ? scaleRight : scaleLeft); }

void DragonController::Update() {
    if (!isActive) return;
    const float deltaTime = engine().time().deltaTime();
    if (isDie) {
        FallDead(deltaTime);
        return;
    }
    if (characterController == nullptr && GamePlayController::instance != nullptr) {
        characterController = GamePlayController::instance->characterController;
    }
    // Until a hero is found the dragon neither moves nor counts down to a drop.
    if (characterController == nullptr) return;
    if (!isAttack) Move(deltaTime);
    UpdateDrop(deltaTime);
}

void DragonController::FallDead(float deltaTime) {
    vectorDie.y += gravity * deltaTime;
    transform().Translate(vectorDie * deltaTime);
    if (transform().position().y < kFallOutY) gameObject().SetActive(false);
}

// Starting and ending a race at different distances keeps it from flickering. With the defaults
// and the hero at x = 10, a race starts below x = 7 and ends at x = 12. Racing leaves direction
// and the leg timer alone, so the patrol then resumes where it stopped.
void DragonController::Move(float deltaTime) {
    const float dragonX = transform().position().x;
    const float heroX = characterController->transform().position().x;
    if (isMoveFast) {
        if (dragonX >= heroX + kRaceLead) {
            isMoveFast = false;
            FaceDirection();
        } else {
            transform().Translate(speedMoveFast * deltaTime);
        }
        return;
    }
    if (dragonX < heroX - distanceMoveFast) {
        isMoveFast = true;
        transform().SetLocalScale(scaleRight);
    }
    // The patrol leg runs on in the frame the race starts.
    if (timeMoveNormal > 0.0f) {
        timeMoveNormal -= deltaTime;
        transform().Translate(speedMoveNormal * static_cast<float>(direction) * deltaTime);
    } else {
        timeMoveNormal = timeMoveNormalDefault;
        direction = -direction;
        FaceDirection();
    }
}

// With fireRate 4 the ball appears once timeDelay falls below 1, about 3 seconds in;
// isSpawnMonster makes that happen once per drop. The drop itself waits for the frame after the
// timer runs out.
void DragonController::UpdateDrop(float deltaTime) {
    if (timeDelay > 0.0f) {
        timeDelay -= deltaTime;
        if (timeDelay < kHoldTime && !isSpawnMonster) {
            Trigger("Hold");
            ShowHeldBall(true);
            isSpawnMonster = true;
        }
        return;
    }
    Drop();
}

void DragonController::Drop() {
    isSpawnMonster = false;
    timeDelay = fireRate;
    Trigger("Drop");
    isAttack = false;
    ShowHeldBall(false);
    // Hiding the held ball does not move it, so its position still serves as the starting point.
    const engine::Vector3 at = spikeBallPos != nullptr ? spikeBallPos->position() : transform().position();
    engine().pool().Spawn(spikeBall, at);
}

void DragonController::Die(engine::GameObject* /*objectGiveDamage*/) {
    // isActive stays true because Update needs it to run the fall.
    isDie = true;
    Trigger("Die");
    vectorDie.x = 0.0f;
    vectorDie.y = 0.0f;
    ShowHeldBall(false);
}

void DragonController::ShowHeldBall(bool shown) {
    if (spikeBallPos != nullptr) spikeBallPos->gameObject().SetActive(shown);
}

void DragonController::Trigger(const char* name) {
    if (animator != nullptr) animator->SetTrigger(name);
}

}  // namespace game
