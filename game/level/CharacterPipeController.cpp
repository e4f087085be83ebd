#include "game/level/CharacterPipeController.h"

#include "game/kinematics/BaseObjectController.h"
#include "game/level/PipeController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace game {

void CharacterPipeController::Awake() {
    if (characterController == nullptr) characterController = gameObject().GetComponentInParent<CharacterController>();
}

// Begun and continued contacts alike: leaving one of two overlapping pipes finds the other
// again at the next step.
void CharacterPipeController::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }
void CharacterPipeController::OnTriggerStay2D(engine::Collider2D& other) { Touch(other); }

void CharacterPipeController::Touch(engine::Collider2D& other) {
    PipeController* pipe = other.gameObject().GetComponent<PipeController>();
    if (pipe == nullptr) return;
    pipeController = pipe;
    pipeObject_ = other.gameObject().handle();
}

void CharacterPipeController::OnTriggerExit2D(engine::Collider2D& other) {
    if (pipeController == nullptr || other.gameObject().handle() != pipeObject_) return;
    pipeController = nullptr;
    pipeObject_ = {};
    ShowButtonPipe(false);
}

// In an entry pipe the button shows while the hero stands (a jump hides it until it lands);
// at an exit pipe it keeps whatever state it has.
void CharacterPipeController::Update() {
    const PipeController* pipe = TouchedPipe();
    if (pipe == nullptr || !pipe->isComeIn) return;
    const BaseObjectController* body =
        characterController != nullptr ? characterController->baseObjectController : nullptr;
    ShowButtonPipe(body != nullptr && body->hasJustGrounded);
}

void CharacterPipeController::CheckPipe() {
    PipeController* pipe = TouchedPipe();
    if (pipe == nullptr || characterController == nullptr) return;
    characterController->PlaySoundPipe();
    pipe->ComeIn(*characterController);
}

PipeController* CharacterPipeController::TouchedPipe() const {
    return pipeController != nullptr && pipeObject_.IsAlive() ? pipeController : nullptr;
}

void CharacterPipeController::ShowButtonPipe(bool shown) {
    if (buttonPipe != nullptr && buttonPipe->activeSelf() != shown) buttonPipe->SetActive(shown);
}

}  // namespace game
