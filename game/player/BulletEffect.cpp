#include "game/player/BulletEffect.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BulletEffect::OnEnable() {
    elapsed = 0.0f;
    Show(0.0f);
}

void BulletEffect::Update() {
    elapsed += realTime ? engine().time().unscaledDeltaTime() : engine().time().deltaTime();
    if (elapsed >= duration) {
        engine().pool().Return(gameObject());
        return;
    }
    Show(elapsed / duration);
}

void BulletEffect::Show(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // It bursts out fast and slows down.
    const float grown = 1.0f - (1.0f - t) * (1.0f - t);
    const float scale = startScale + (endScale - startScale) * grown;
    transform().SetLocalScale({scale, scale, 1.0f});
    transform().SetLocalEulerAngles({0.0f, 0.0f, spinDegrees * grown});
    // Faded late: half see-through fire over the sky reads as a dull smudge.
    if (picture != nullptr) picture->color.a = 1.0f - t * t * t;
}

}  // namespace game
