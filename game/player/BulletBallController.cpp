/*
 * Turns the picture a little each frame, by its speed on each axis times the frame time.
 */
#include "game/player/BulletBallController.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void BulletBallController::Spin(engine::Transform& picture, engine::Vector3 speedRotate, float deltaTime) {
    const engine::Vector3 turned = picture.localEulerAngles() + speedRotate * deltaTime;
    // std::fmod keeps the sign: 365 becomes 5 and -370 becomes -10, the same direction either way.
    picture.SetLocalEulerAngles(
        {std::fmod(turned.x, 360.0f), std::fmod(turned.y, 360.0f), std::fmod(turned.z, 360.0f)});
}

void BulletBallController::Update() {
    if (body != nullptr) Spin(*body, speedRotate, engine().time().deltaTime());
}

}  // namespace game
