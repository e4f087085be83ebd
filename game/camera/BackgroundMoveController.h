// Scrolls a repeating background's texture as the camera moves, which gives the parallax:
// `speedMove` texture widths per world unit the camera travels. The material is the
// SpriteRenderer (tiled mode) on the same object; the camera is the main one unless set.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BackgroundMoveController final : public engine::Component {
public:
    float speedMove = 0.05f;  // texture widths per world unit; far layers scroll slower
    float camPos = 0.0f;
    engine::Camera* cam = nullptr;
    engine::Vector2 offset;
    engine::SpriteRenderer* material = nullptr;

    // x - floor(x), kept in [0, 1) even where rounding would give exactly 1.
    static float Wrap(float value);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float CameraX() const;
};

}  // namespace game
