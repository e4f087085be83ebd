// The game scene's follow camera: each frame it closes part of the gap to its target and
// keeps the view inside the CameraBoundaries beside it. Move can be asked for any time step
// (0 only re-applies the boundaries) and Reset puts the view on the target at once. Lives on
// the object that carries the engine Camera; the target is not owned.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CameraBoundaries;

class FollowCamera final : public engine::Component {
public:
    engine::Transform* target = nullptr;
    // Seconds in which about two thirds of the gap to the target is closed; 0 follows at once.
    float smoothness = 0.15f;

    // One follow step of `deltaTime` seconds, then the boundaries.
    void Move(float deltaTime);
    // Centres the view on the target at once (inside the boundaries).
    void Reset();

    // Half the visible width and height, in world units.
    float HalfWidth() const;
    float HalfHeight() const;

protected:
    void LateUpdate() override;

private:
    // Looked up on each use, so the order the camera's components are added in does not matter.
    engine::Camera* camera() const;
    CameraBoundaries* boundaries() const;
    engine::Vector2 Bounded(engine::Vector2 centre) const;
    void MoveTo(engine::Vector2 centre);
};

}  // namespace game
