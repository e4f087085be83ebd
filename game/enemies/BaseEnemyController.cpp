/*
 * Runs an enemy's life from dormant through active to dead and switches its parts on and off to
 * match. A wake-up zone collider starts it through Active and Reset; stomps go through GotDamage
 * to the health part, whose OnDie leads back to Die. isActive and isDie gate these steps, so
 * damage and death count only while active. Update takes the object out of play once it has fallen
 * out or been left behind. The part pointers may be null, and each is tested before use.
 */
#include "game/enemies/BaseEnemyController.h"

#include "game/enemies/BaseEnemyMove.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/PlayfieldLimits.h"
#include "game/enemies/StomptableObject.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {

void BaseEnemyController::Awake() {
    // The listeners live on this object, like the parts they are given to.
    if (stomptableObject != nullptr) {
        stomptableObject->OnStomptable.push_back(
            [this](int damage, engine::GameObject* source) { GotDamage(damage, source); });
    }
    // Through the virtual call, so that the most derived Die runs.
    if (healthController != nullptr) {
        healthController->OnDie = [this](engine::GameObject* source) { Die(source); };
    }
}

void BaseEnemyController::WakeOnZone(const engine::Collider2D& other) {
    // isActive is already false after Die, so the isDie test is what stops a dead enemy from
    // waking again.
    if (!isActive && !isDie && other.gameObject().layer() == GameLayers::kActiveMonster) Active();
}

void BaseEnemyController::Active() {
    isActive = true;
    Reset();
}

void BaseEnemyController::Update() {
    if (PlayfieldLimits::IsFallenOut(gameObject())) {
        FallOut();
        return;
    }
    if (PlayfieldLimits::IsLeftBehind(gameObject())) gameObject().SetActive(false);
}

void BaseEnemyController::FallOut() {
    // Reset enables the parts again, so it has to come before the lines that disable them. It also
    // clears isDie and the "Die" animation flag.
    Reset();
    if (baseObjectController != nullptr) baseObjectController->SetEnabled(false);
    if (baseEnemyMove != nullptr) baseEnemyMove->SetEnabled(false);
    if (stomptableObject != nullptr) stomptableObject->SetEnabled(false);
    gameObject().SetActive(false);
}

void BaseEnemyController::Reset() {
    if (baseObjectController != nullptr) {
        baseObjectController->isUsingPhysics = true;
        baseObjectController->SetEnabled(true);
    }
    if (baseEnemyMove != nullptr) baseEnemyMove->SetEnabled(true);
    if (stomptableObject != nullptr) stomptableObject->SetEnabled(true);
    isDie = false;
    if (collider2D != nullptr) collider2D->SetEnabled(true);
    if (animator != nullptr) {
        animator->SetEnabled(true);
        animator->SetBool("Die", false);
    }
}

void BaseEnemyController::GotDamage(int damage, engine::GameObject* objectGiveDamage) {
    if (isActive && healthController != nullptr) healthController->TakeDamage(damage, objectGiveDamage);
}

void BaseEnemyController::Die(engine::GameObject* /*objectGiveDamage*/) {
    // A second call in the same life stops here, because isActive is cleared below; the sound and
    // the leap happen once.
    if (!isActive) return;
    isDie = true;
    SoundController::Play(&SoundController::soundEnemyDie);
    if (stomptableObject != nullptr) stomptableObject->SetEnabled(false);
    isActive = false;
    if (baseObjectController != nullptr) {
        // No more probes: the leap carries it up and then down through the floor. Changing
        // direction turns it the way the leap goes, at its own walking speed.
        baseObjectController->IgnorePhysics();
        baseObjectController->SetVelocity(forceDie.x, forceDie.y, true);
    }
    if (collider2D != nullptr) collider2D->SetEnabled(false);
    if (animator != nullptr) animator->SetBool("Die", true);
}

}  // namespace game
