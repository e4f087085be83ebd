/*
 * Runs the flag's slide as a countdown: Active fills timeOut, Update spends it frame by frame
 * while moving the flag, and HideBlock acts on its own, whatever the countdown.
 */
#include "game/level/FinishPointController.h"

#include "game/gameplay/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void FinishPointController::Active() {
    isActive = true;
    // A further call refills the time, and the flag moves on from wherever it is.
    timeOut = timeMoveFlag;
    SoundController::Play(&SoundController::soundPole);
}

void FinishPointController::HideBlock() {
    if (block != nullptr) block->SetActive(false);
}

// Game time: the flag stands still while the game is paused.
void FinishPointController::Update() {
    if (!isActive || timeOut <= 0.0f) return;
    const float deltaTime = engine().time().deltaTime();
    timeOut -= deltaTime;
    if (flag != nullptr) flag->Translate(vectorSpeed * deltaTime);
}

}  // namespace game
