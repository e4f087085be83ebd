/*
 * Eases the camera object toward a target once per late update and keeps the result inside the
 * boundaries. Move works out an eased centre while Reset takes the target's position whole. Both
 * then pass through Bounded and MoveTo.
 */
#include "game/camera/FollowCamera.h"

#include <cmath>

#include "game/camera/CameraBoundaries.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

engine::Camera* FollowCamera::camera() const { return gameObject().GetComponent<engine::Camera>(); }
CameraBoundaries* FollowCamera::boundaries() const { return gameObject().GetComponent<CameraBoundaries>(); }

void FollowCamera::LateUpdate() { Move(engine().time().deltaTime()); }

float FollowCamera::HalfWidth() const {
    const engine::Camera* view = camera();
    // Without a camera the half sizes are 0, so the boundaries then clamp the centre point alone.
    return view != nullptr ? view->HalfWidth() : 0.0f;
}

float FollowCamera::HalfHeight() const {
    const engine::Camera* view = camera();
    return view != nullptr ? view->orthographicSize : 0.0f;
}

void FollowCamera::Move(float deltaTime) {
    const engine::Vector3 here = transform().position();
    engine::Vector2 centre{here.x, here.y};
    // A zero step must skip the easing: with smoothness 0 the fraction would be 1 and Move(0)
    // would jump to the target.
    if (target != nullptr && deltaTime > 0.0f) {
        const engine::Vector3 goal = target->position();
        // Frame-rate independent easing: the same fraction of the gap per second at any rate.
        const float fraction = smoothness <= 0.0f ? 1.0f : 1.0f - std::exp(-deltaTime / smoothness);
        // With smoothness 0.15 and a 0.02 s step the fraction is about 0.125, so a gap of 8 units
        // shrinks by about 1.
        centre.x += (goal.x - centre.x) * fraction;
        centre.y += (goal.y - centre.y) * fraction;
    }
    MoveTo(Bounded(centre));
}

void FollowCamera::Reset() {
    if (target == nullptr) {
        Move(0.0f);
        return;
    }
    const engine::Vector3 goal = target->position();
    MoveTo(Bounded({goal.x, goal.y}));
}

engine::Vector2 FollowCamera::Bounded(engine::Vector2 centre) const {
    const CameraBoundaries* limits = boundaries();
    return limits != nullptr ? limits->Clamp(centre, HalfWidth(), HalfHeight()) : centre;
}

void FollowCamera::MoveTo(engine::Vector2 centre) {
    const engine::Vector3 here = transform().position();
    // Only x and y move; z is written back unchanged.
    transform().SetPosition({centre.x, centre.y, here.z});
}

}  // namespace game
