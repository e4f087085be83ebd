#include "game/blocks/BaseItemMove.h"

#include "game/kinematics/BaseObjectController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void BaseItemMove::OnEnable() {
    isCollidingPlayer = false;
    if (baseObjectController != nullptr) {
        baseObjectController->SetEnabled(false);
        baseObjectController->isCheckColidingBottom = false;
        baseObjectController->isCheckColidingHorizontal = false;
        // A pooled item may have gone back in mid-fall; it must not come out of its next
        // block with that fall's speed, or it would drop through the ground before its
        // probes are back.
        baseObjectController->vectorSpeed = {0.0f, 0.0f, 0.0f};
    }
    isMove = true;
    timeMove = timeMoveDefaut;
}

void BaseItemMove::Update() {
    if (ReturnIfOutOfField() || !isMove) return;
    if (timeMove > 0.0f) {
        const float step = engine().time().deltaTime();
        timeMove -= step;
        transform().Translate(speedMove * step);
    } else {
        isMove = false;
        StartSequence(IEStartWalk());
    }
}

engine::Sequence BaseItemMove::IEStartWalk() {
    if (baseObjectController == nullptr) co_return;
    baseObjectController->SetEnabled(true);
    baseObjectController->SetMoveDirection(1);
    co_await engine::WaitForSeconds(kChecksOff);
    baseObjectController->isCheckColidingBottom = true;
    baseObjectController->isCheckColidingHorizontal = true;
}

}  // namespace game
