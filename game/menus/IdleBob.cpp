/*
 * Moves an object along a sine wave around the place it held at Start, using its canvas position
 * if it has one.
 */
#include "game/menus/IdleBob.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

void IdleBob::Start() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rest_ = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    } else {
        rest_ = transform().localPosition();
    }
}

void IdleBob::Update() {
    if (period <= 0.0f) return;
    // Only the fraction of a turn is kept, so the sine loses no precision however long the menu
    // stays open.
    phase_ = std::fmod(phase_ + engine().time().unscaledDeltaTime() / period, 1.0f);
    // At phase 0.25 the offset is the full amplitude, at 0.75 its negative.
    const float offset = amplitude * std::sin(phase_ * 2.0f * std::numbers::pi_v<float>);
    // The canvas counts y downwards, the world upwards: both sway up first.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {rest_.x, rest_.y - offset};
    } else {
        transform().SetLocalPosition(rest_ + engine::Vector3{0.0f, offset, 0.0f});
    }
}

}  // namespace game
