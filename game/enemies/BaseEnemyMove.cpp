#include "game/enemies/BaseEnemyMove.h"

#include "game/kinematics/BaseObjectController.h"

namespace game {

void BaseEnemyMove::OnEnable() {
    if (baseObjectController == nullptr) return;  // the turner has said so on creation
    baseObjectController->speed = speedMove;
    baseObjectController->SetMoveDirection(startDirection);
}

void BaseEnemyMove::OnCollidingBottom() {
    if (canJumpWhenGrounded) baseObjectController->StartJump();
}

}  // namespace game
