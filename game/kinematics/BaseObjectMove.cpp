/*
 * Reverses a walking body at walls by listening to that body's events through subscriptions that
 * end with this component.
 */
#include "game/kinematics/BaseObjectMove.h"

#include "game/kinematics/BaseObjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

void BaseObjectMove::Awake() {
    if (baseObjectController == nullptr) baseObjectController = gameObject().GetComponent<BaseObjectController>();
    if (baseObjectController == nullptr) {
        engine::Log::Error("BaseObjectMove on '", gameObject().name(), "' has no BaseObjectController; it never turns");
        return;
    }
    // Dispatched through the virtual hooks, so that kinds deriving from this one are heard.
    wallSubscription_ = baseObjectController->OnCollidingVertical.Subscribe([this] { OnCollidingVertical(); });
    landingSubscription_ = baseObjectController->OnCollidingBottom.Subscribe([this] { OnCollidingBottom(); });
}

// Negation leaves a standing body standing: 1 becomes -1, 0 stays 0. Awake subscribes only after
// finding a body, so the pointer is set when the event leads here.
void BaseObjectMove::OnCollidingVertical() { baseObjectController->SetMoveDirection(-baseObjectController->direction); }

}  // namespace game
