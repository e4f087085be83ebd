/*
 * Launches a body in two separate steps: the touch records it and starts the animation, and the
 * animation's event later calls PumpUp, which makes the recorded body jump.
 */
#include "game/blocks/SpringController.h"

#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

void SpringController::Awake() {
    if (animator == nullptr) {
        engine::Log::Error("SpringController on \"", gameObject().name(), "\" has no animator; it never launches");
        return;
    }
    // The launch hangs on this handler alone; renaming the event in the clip would leave a spring
    // that moves but never throws.
    animator->SetEventHandler("PumpUp", [this] { PumpUp(); });
}

void SpringController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kPlayer) return;
    // Null when the touching object has no body; PumpUp then does nothing.
    objectController = other.gameObject().GetComponent<BaseObjectController>();
    StartSequence(IEActive());
}

engine::Sequence SpringController::IEActive() {
    if (animator != nullptr) animator->SetTrigger("Active");
    // Off before the wait, so contacts during the rest cannot restart the sequence.
    if (box != nullptr) box->SetEnabled(false);
    co_await engine::WaitForSeconds(kBoxRest);
    if (box != nullptr) box->SetEnabled(true);
    SoundController::Play(&SoundController::soundSpring);
}

void SpringController::PumpUp() {
    if (objectController != nullptr) objectController->ForceJump(kLaunch, false);
}

}  // namespace game
