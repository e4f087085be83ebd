/*
 * Keeps a camera listed in Graphics while it is enabled, and derives its visible width from the
 * logical screen's shape.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"

namespace engine {

// At the default size this is 3.6 * 1280 / 720 = 6.4 units.
float Camera::HalfWidth() const { return orthographicSize * Graphics::kLogicalWidth / Graphics::kLogicalHeight; }

Camera* Camera::Main(Engine& engine) { return Graphics::Of(engine).mainCamera(); }

void Camera::OnEnable() { Graphics::Of(engine()).Add(*this); }
void Camera::OnDisable() { Graphics::Of(engine()).Remove(*this); }

}  // namespace engine
