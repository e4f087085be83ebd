#include "game/enemies/TurtleShield.h"

#include "game/enemies/EnemyHealth.h"
#include "game/enemies/PlayfieldLimits.h"
#include "game/enemies/StomptableObject.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

void TurtleShield::Awake() {
    if (stomptableObject != nullptr) {
        stomptableObject->OnStomptable.push_back([this](int, engine::GameObject*) { OnStomped(); });
    }
    if (baseObjectController == nullptr) {
        engine::Log::Error("TurtleShield on '", gameObject().name(), "' has no BaseObjectController; it never slides");
        return;
    }
    baseObjectController->speed = speedMove;
    wallSubscription_ =
        baseObjectController->OnCollidingVertical.Subscribe([this] { baseObjectController->ChangeDirection(); });
}

void TurtleShield::Reset() {
    if (baseObjectController != nullptr) {
        baseObjectController->SetEnabled(true);
        baseObjectController->SetMoveDirection(0);
        baseObjectController->SetVelocity(0.0f, 0.0f, true);
    }
    if (collider2D != nullptr) collider2D->SetEnabled(true);
    isMoving = false;
    isActive = false;
}

void TurtleShield::OnStomped() {
    // A resting shell ignores it; the hero bounces all the same.
    if (isMoving) Reset();
}

void TurtleShield::OnContact(engine::Collider2D& other) {
    const int layer = other.gameObject().layer();
    if (layer == GameLayers::kPlayer) {
        OnHeroContact(other);
    } else if (layer == GameLayers::kMonster && isMoving) {
        // Every contact step while they overlap; the shell slides on.
        if (auto* health = EnemyHealth::FindOnSelfOrParents(other.gameObject())) health->TakeDamage(1, &gameObject());
    }
}

void TurtleShield::OnHeroContact(engine::Collider2D& hero) {
    if (!isMoving) {
        Kick(hero);
        return;
    }
    // Kicked less than 0.3 s ago: the kicking hero is not hurt by its own kick.
    if (!isActive) return;
    if (auto* character = hero.gameObject().GetComponentInParent<CharacterController>()) {
        character->TakeDamage(&gameObject());
    }
}

void TurtleShield::Kick(const engine::Collider2D& hero) {
    isMoving = true;
    if (baseObjectController != nullptr) {
        baseObjectController->SetEnabled(true);
        // Away from the hero; to the right when they stand at the same x.
        const bool heroOnTheRight = hero.transform().position().x > transform().position().x;
        baseObjectController->SetMoveDirection(heroOnTheRight ? -1 : 1);
        baseObjectController->speed = speedMove;
    }
    StartSequence(IEActivate());
}

engine::Sequence TurtleShield::IEActivate() {
    co_await engine::WaitForSeconds(kKickGrace);
    // Not cancelled by a stomp in between: the next kick of this shell then hurts at once.
    isActive = true;
}

void TurtleShield::Update() {
    if (PlayfieldLimits::IsFallenOut(gameObject()) || PlayfieldLimits::IsLeftBehind(gameObject())) {
        Reset();
        engine().pool().Return(gameObject());
    }
}

}  // namespace game
