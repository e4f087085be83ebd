/*
 * Moves a tiled sprite's texture offset by real time each frame and fits its tiled width to the
 * main camera's view.
 */
#include "game/menus/BackdropScroll.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BackdropScroll::Update() {
    auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    const float step = repeatsPerSecond * engine().time().unscaledDeltaTime();
    // fmod keeps the offset within one repeat: 0.995 + 0.01 becomes 0.005.
    sprite->textureOffset.x = std::fmod(sprite->textureOffset.x + step, 1.0f);
    if (const engine::Camera* view = engine::Camera::Main(engine())) sprite->tiledSize.x = 2.0f * view->HalfWidth();
}

}  // namespace game
