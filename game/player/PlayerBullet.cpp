#include "game/player/PlayerBullet.h"

#include "game/kinematics/BaseObjectController.h"

namespace game {

void PlayerBullet::Awake() {
    BaseObjectController* body = baseObjectController;
    if (body == nullptr) return;
    wallSubscription_ = body->OnCollidingVertical.Subscribe([body] { body->SetMoveDirection(-body->direction); });
    // The landing has just refilled the body's jumps, so the hop always happens.
    landingSubscription_ = body->OnCollidingBottom.Subscribe([body] { body->StartJump(); });
}

void PlayerBullet::Init(int direction) {
    BasePlayerBullet::Init(direction);
    BaseObjectController* body = baseObjectController;
    if (body == nullptr) return;
    body->isUsingPhysics = true;
    body->SetEnabled(true);
    body->SetVelocity(speed * static_cast<float>(direction), 0.0f, true);
}

}  // namespace game
