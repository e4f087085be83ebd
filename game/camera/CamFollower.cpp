/*
 * Writes the camera's x into a position taken once in Start, so y and z changed elsewhere later
 * are overwritten.
 */
#include "game/camera/CamFollower.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

void CamFollower::Start() { position = transform().position(); }

void CamFollower::Update() {
    if (cam == nullptr) cam = engine::Camera::Main(engine());
    if (cam == nullptr) return;
    position.x = cam->transform().position().x;
    transform().SetPosition(position);
}

}  // namespace game
