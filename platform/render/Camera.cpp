/*
 * Keeps a camera listed with the engine's Graphics while it is enabled; half the width follows the
 * screen, 6.4 units for size 3.6 at 1280 x 720.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"

namespace engine {

float Camera::HalfWidth() const {
    const Vector2 screen = Graphics::Of(engine()).screenSize();
    return orthographicSize * screen.x / screen.y;
}

Camera* Camera::Main(Engine& engine) { return Graphics::Of(engine).mainCamera(); }

void Camera::OnEnable() { Graphics::Of(engine()).Add(*this); }
void Camera::OnDisable() { Graphics::Of(engine()).Remove(*this); }

}  // namespace engine
