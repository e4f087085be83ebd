#include "game/menus/IdlePulse.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void IdlePulse::Update() {
    if (period <= 0.0f) return;
    phase_ = std::fmod(phase_ + engine().time().unscaledDeltaTime() / period, 1.0f);
    // 0 at the start of each swell, `amount` halfway, never below the rest size.
    const float grow = amount * 0.5f * (1.0f - std::cos(phase_ * 2.0f * std::numbers::pi_v<float>));
    transform().SetLocalScale({1.0f + grow, 1.0f + grow, 1.0f});
}

void IdlePulse::OnDisable() { transform().SetLocalScale({1.0f, 1.0f, 1.0f}); }

}  // namespace game
