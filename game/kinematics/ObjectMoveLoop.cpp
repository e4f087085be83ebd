/*
 * Runs a cycle of pause and flight off one timer: while timeOut is above zero Update only counts
 * down, otherwise it advances the arc. Contact with the zone starts the cycle, and dropping below
 * the launch height rearms both timer and velocity.
 */
#include "game/kinematics/ObjectMoveLoop.h"

#include <cmath>

#include "game/gameplay/SoundController.h"
#include "game/level/GameLayers.h"
#include "game/level/MapLoader.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void ObjectMoveLoop::WakeOnZone(const engine::Collider2D& other) {
    // Stay events repeat during an overlap; without the isMove test each would restart the pause
    // at the launch point.
    if (!isMove && other.gameObject().layer() == GameLayers::kActiveMonster) Active();
}

void ObjectMoveLoop::Active() {
    // Taken once, so waking again after StopMove in mid-flight still returns to the first launch
    // point.
    if (!isInit) {
        startPos = transform().position();
        isInit = true;
    }
    isMove = true;
    if (animator != nullptr) animator->SetEnabled(true);
    timeOut = delayStart;
    ResetMove();
}

void ObjectMoveLoop::ResetMove() {
    transform().SetPosition(startPos);
    vectorSpeed.x = startSpeed.x;
    vectorSpeed.y = startSpeed.y;
    isPlaySound = false;
    RotateInMove();
}

void ObjectMoveLoop::RotateInMove() {
    // A velocity of (0, 5) gives 90 degrees and (0, -5) gives -90, before offsetAngle.
    angle.z = std::atan2(vectorSpeed.y, vectorSpeed.x) * kDegreesPerRadian + offsetAngle;
    if (body != nullptr) body->SetLocalEulerAngles(angle);
}

void ObjectMoveLoop::Update() {
    if (!isMove) return;
    const float deltaTime = engine().time().deltaTime();
    if (timeOut > 0.0f) {
        Pause(deltaTime);
    } else {
        Fly(deltaTime);
    }
}

void ObjectMoveLoop::Pause(float deltaTime) {
    timeOut -= deltaTime;
    const engine::Transform* leftBorder = LeftBorder();
    // With the border at x = 20, an object at 14.9 is switched off, one at 15 is not.
    if (leftBorder != nullptr && transform().position().x < leftBorder->position().x - kLeftBehindDistance) {
        gameObject().SetActive(false);
    }
}

void ObjectMoveLoop::Fly(float deltaTime) {
    if (PlaySoundOnStart && !isPlaySound) {
        SoundController::Play(&SoundController::soundFireball);
        isPlaySound = true;
    }
    // Speed before position, frame by frame.
    vectorSpeed.y += gravity * deltaTime;
    // With gravity -10 and a 0.02 s frame, a vertical speed of 5 becomes 4.8 first, giving a step
    // of 0.096.
    transform().Translate(vectorSpeed * deltaTime);
    RotateInMove();
    if (transform().position().y < startPos.y) {
        // A timeDelay of zero relaunches on the next frame.
        timeOut = timeDelay;
        ResetMove();
    }
}

const engine::Transform* ObjectMoveLoop::LeftBorder() const {
    // The builder parents what it places under its own object, so it is found among the
    // ancestors; a jumper placed by anything else is never left behind.
    const MapLoader* loader = gameObject().GetComponentInParent<MapLoader>();
    return loader != nullptr ? loader->leftBorder : nullptr;
}

}  // namespace game
