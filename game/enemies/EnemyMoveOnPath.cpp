#include "game/enemies/EnemyMoveOnPath.h"

#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/ObjectMoveOnPath.h"

namespace game {

void EnemyMoveOnPath::Active() {
    BaseEnemyController::Active();
    // Enabled, the mover hears the same touch of the activation zone and wakes itself.
    if (objectMoveOnPath != nullptr) objectMoveOnPath->SetEnabled(true);
}

void EnemyMoveOnPath::Update() { BaseEnemyController::Update(); }

void EnemyMoveOnPath::Reset() {
    BaseEnemyController::Reset();
    // The path mover moves the object; a body would pull it down as well.
    if (baseObjectController != nullptr) baseObjectController->SetEnabled(false);
}

void EnemyMoveOnPath::Die(engine::GameObject* objectGiveDamage) {
    const bool wasActive = isActive;
    BaseEnemyController::Die(objectGiveDamage);
    if (!wasActive) return;
    if (baseObjectController != nullptr) baseObjectController->SetEnabled(true);
    if (objectMoveOnPath != nullptr) objectMoveOnPath->SetEnabled(false);
}

}  // namespace game
