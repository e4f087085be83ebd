/*
 * Turns camera travel into texture scroll: each LateUpdate adds the camera's x movement since the
 * last one, times speedMove, to a wrapped offset and writes it to the renderer, starting from the
 * offset Awake read.
 */
#include "game/camera/BackgroundMoveController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

float BackgroundMoveController::Wrap(float value) {
    const float wrapped = value - std::floor(value);
    // A tiny negative value such as -1e-9 rounds to exactly 1 after the subtraction, so it becomes
    // 0.
    return wrapped >= 1.0f || wrapped < 0.0f ? 0.0f : wrapped;
}

void BackgroundMoveController::Awake() {
    material = gameObject().GetComponent<engine::SpriteRenderer>();
    if (material != nullptr) offset = material->textureOffset;
}

void BackgroundMoveController::OnEnable() {
    if (cam == nullptr) cam = engine::Camera::Main(engine());
    // Starting from the current position keeps travel made while disabled from scrolling the
    // texture in one jump.
    camPos = CameraX();
}

void BackgroundMoveController::LateUpdate() {
    if (cam == nullptr) cam = engine::Camera::Main(engine());
    const float x = CameraX();
    offset.x = Wrap(offset.x + (x - camPos) * speedMove);
    camPos = x;
    if (material != nullptr) {
        material->textureOffset = offset;
        // Across the whole view, however wide the screen has become.
        if (cam != nullptr) material->tiledSize.x = 2.0f * cam->HalfWidth();
    }
}

float BackgroundMoveController::CameraX() const { return cam != nullptr ? cam->transform().position().x : camPos; }

}  // namespace game
