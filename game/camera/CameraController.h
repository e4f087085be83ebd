// A self-contained follow camera with bounds, on the camera object: each physics step it
// heads for its target on the axes it follows, kept inside bounds for the camera centre,
// and closes a fixed fraction of the gap (speedFollow × step time). The Set operations take
// a map edge and keep the visible edge inside it. The target is not owned.
#pragma once

#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class CameraController final : public engine::Component {
public:
    float boundLeft = std::numeric_limits<float>::lowest();
    float boundRight = std::numeric_limits<float>::max();
    float boundTop = std::numeric_limits<float>::max();
    float boundBottom = std::numeric_limits<float>::lowest();
    engine::Transform* target = nullptr;
    float speedFollow = 5.0f;  // per second: a tenth of the gap closes in each 0.02 s step
    bool isFollowX = true;
    bool isFollowY = true;
    engine::Vector3 targetPosition;

    void SetBoundLeft(float value);
    void SetBoundRight(float value);
    void SetBoundTop(float value);
    void SetBoundBottom(float value);

    // One follow step of `deltaTime` seconds; FixedUpdate runs it with the physics step.
    void Follow(float deltaTime);

protected:
    void FixedUpdate() override;

private:
    float HalfWidth() const;
    float OrthographicSize() const;
    void MoveX(float x);
    void MoveY(float y);
};

}  // namespace game
