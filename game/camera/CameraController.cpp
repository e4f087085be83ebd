/*
 * Eases the camera towards its target on each fixed step, inside bounds kept for the camera's
 * centre and not for the edges of the view. The bound setters convert from edge to centre and move
 * the camera at once if it is outside.
 */
#include "game/camera/CameraController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

float CameraController::HalfWidth() const {
    const auto* view = gameObject().GetComponent<engine::Camera>();
    return view != nullptr ? view->HalfWidth() : 0.0f;
}

float CameraController::OrthographicSize() const {
    const auto* view = gameObject().GetComponent<engine::Camera>();
    return view != nullptr ? view->orthographicSize : 0.0f;
}

void CameraController::SetBoundLeft(float value) {
    // With a half width of 5, an edge at -10 is stored as -5. The view size is read only now, so a
    // later zoom needs the bounds set again.
    boundLeft = HalfWidth() + value;
    if (transform().position().x < boundLeft) MoveX(boundLeft);
}

void CameraController::SetBoundRight(float value) {
    boundRight = value - HalfWidth();
    if (transform().position().x > boundRight) MoveX(boundRight);
}

void CameraController::SetBoundTop(float value) {
    boundTop = value - OrthographicSize();
    if (transform().position().y > boundTop) MoveY(boundTop);
}

void CameraController::SetBoundBottom(float value) {
    boundBottom = OrthographicSize() + value;
    if (transform().position().y < boundBottom) MoveY(boundBottom);
}

void CameraController::FixedUpdate() { Follow(engine().time().fixedDeltaTime()); }

void CameraController::Follow(float deltaTime) {
    const engine::Vector3 here = transform().position();
    // Starting from the current position means no target, or an axis not followed, gives no
    // movement there.
    targetPosition = here;
    if (target != nullptr) {
        const engine::Vector3 goal = target->position();
        // Below the left bound gives the left bound even when the bounds cross.
        if (isFollowX) targetPosition.x = std::max(boundLeft, std::min(goal.x, boundRight));
        // The bottom bound likewise wins when the vertical bounds cross.
        if (isFollowY) targetPosition.y = std::max(boundBottom, std::min(goal.y, boundTop));
    }
    // A step of 0.02 s at speedFollow 5 covers a tenth of the remaining distance. The product has
    // to stay at or below 1, or the camera passes its target.
    const float fraction = deltaTime * speedFollow;
    transform().SetPosition({here.x + (targetPosition.x - here.x) * fraction,
                             here.y + (targetPosition.y - here.y) * fraction,
                             here.z + (targetPosition.z - here.z) * fraction});
}

void CameraController::MoveX(float x) {
    const engine::Vector3 here = transform().position();
    transform().SetPosition({x, here.y, here.z});
}

void CameraController::MoveY(float y) {
    const engine::Vector3 here = transform().position();
    transform().SetPosition({here.x, y, here.z});
}

}  // namespace game
