/*
 * Turns touches on the thumb controls into calls on the hero's input, and keeps the controls'
 * place, size and visibility up to date. Handlers are attached once in Awake; enabling reads the
 * saved size and opacity and places the controls. Each frame then refreshes the jump hold, moves
 * the controls if the screen's shape now calls for the other placement, and steps the fade.
 */
#include "game/gameplay/OnScreenControls.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataManager.h"
#include "game/player/InputController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace game {

void OnScreenControls::Awake() {
    if (buttonLeft != nullptr) {
        buttonLeft->onDown = [this] {
            // Recorded before ApplyDirection, which needs it when both arrows are held. With left
            // held, pressing right gives 1; letting go of right falls back to -1.
            lastPressed_ = -1;
            ApplyDirection();
        };
        buttonLeft->onUp = [this] { ApplyDirection(); };
    }
    if (buttonRight != nullptr) {
        buttonRight->onDown = [this] {
            lastPressed_ = 1;
            ApplyDirection();
        };
        buttonRight->onUp = [this] { ApplyDirection(); };
    }
    if (buttonJump != nullptr) {
        buttonJump->AddListener([this] {
            if (inputController != nullptr) inputController->Jump();
        });
    }
    if (buttonFire != nullptr) {
        buttonFire->AddListener([this] {
            if (inputController != nullptr) inputController->Fire();
        });
    }
    if (buttonPipe != nullptr) {
        buttonPipe->AddListener([this] {
            if (inputController != nullptr) inputController->CheckPipe();
        });
    }
}

void OnScreenControls::OnEnable() {
    scale_ = DataManager::ControlSize();
    opacity_ = DataManager::ControlOpacity();
    for (engine::Transform* cluster : clusters) {
        if (cluster != nullptr) cluster->SetLocalScale({scale_, scale_, 1.0f});
    }
    // Sends the freshly read opacity to the pictures without changing how far the fade has got.
    SetAlpha(alpha_);
    // Placed unconditionally, because Update only places on a change and inMargins_ starts false,
    // so corner places would otherwise never be applied.
    Place(MarginsHold(engine::Graphics::Of(engine()).safeRect().w, scale_));
}

// The spare width is split evenly between both sides. With a logical width of 1280 and a
// marginWidth of 187, a safe width of 1654 leaves exactly 187 a side: enough at scale 1, too
// little at 1.2, which needs 224.4. A marginWidth of zero or less keeps the corners.
bool OnScreenControls::MarginsHold(float safeWidth, float scale) const {
    if (marginWidth <= 0.0f) return false;
    const float margin = (safeWidth - engine::Graphics::kLogicalWidth) * 0.5f;
    return margin >= marginWidth * scale;
}

void OnScreenControls::Place(bool inMargins) {
    inMargins_ = inMargins;
    for (const Spot& spot : spots) {
        const Placement& place = inMargins ? spot.margin : spot.corner;
        if (spot.area != nullptr) {
            // The layout counts y upwards from the bottom edge, the canvas downwards, hence the
            // sign change: 290 becomes -290.
            spot.area->anchoredPosition = {place.area.x, -place.area.y};
            spot.area->sizeDelta = place.areaSize;
        }
        if (spot.picture != nullptr) spot.picture->anchoredPosition = place.picture;
    }
}

void OnScreenControls::ApplyDirection() {
    const bool left = buttonLeft != nullptr && buttonLeft->isHeld();
    const bool right = buttonRight != nullptr && buttonRight->isHeld();
    const int direction = left && right ? lastPressed_ : left ? -1 : right ? 1 : 0;
    if (inputController != nullptr) inputController->SetMoveDirection(direction);
}

// Hidden (the time-out) or gone: the held controls let go themselves (PointerHandler), and
// the pictures come back whole for the next time the panel shows.
void OnScreenControls::OnDisable() {
    // Update no longer refreshes the jump hold once the controls are off, so it is released here.
    if (inputController != nullptr) inputController->SetJumpHeld(false);
    shown_ = true;
    SetAlpha(1.0f);
}

void OnScreenControls::Update() {
    // A jump lasts as long as its control is held.
    if (inputController != nullptr && buttonJump != nullptr) inputController->SetJumpHeld(buttonJump->isPressed());
    // The screen may change shape (a window resized, a phone folded open).
    const bool margins = MarginsHold(engine::Graphics::Of(engine()).safeRect().w, scale_);
    if (margins != inMargins_) Place(margins);
    // A touch is tested first, so it wins over a key held in the same frame.
    if (TouchedThisFrame()) {
        shown_ = true;
    } else if (KeyboardOrPadInUse()) {
        shown_ = false;
    }
    // Real time: the controls fade just the same while the world stands still.
    const float step = engine().time().unscaledDeltaTime() / kFadeSeconds;
    const float target = shown_ ? 1.0f : 0.0f;
    // Moves by one step and stops at the target: a frame of 0.025 seconds changes the fade by 0.1.
    SetAlpha(alpha_ < target ? std::min(target, alpha_ + step) : std::max(target, alpha_ - step));
}

bool OnScreenControls::KeyboardOrPadInUse() const {
    const engine::Input& input = engine::Input::Of(engine());
    for (int key = 0; key < static_cast<int>(engine::Key::Count); ++key) {
        if (input.GetKey(static_cast<engine::Key>(key))) return true;
    }
    for (int button = 0; button < static_cast<int>(engine::PadButton::Count); ++button) {
        if (input.GetButton(static_cast<engine::PadButton>(button))) return true;
    }
    return input.padAxisX() != 0.0f;
}

// A finger or the mouse button going down; a hovering mouse is no touch.
bool OnScreenControls::TouchedThisFrame() const {
    const auto& events = engine::Input::Of(engine()).pointerEvents();
    return std::any_of(events.begin(), events.end(),
                       [](const engine::PointerEvent& event) { return event.phase == engine::PointerPhase::Down; });
}

void OnScreenControls::SetAlpha(float alpha) {
    alpha_ = alpha;
    for (engine::CanvasGroup* picture : pictures) {
        // Opacity is multiplied in only here, so alpha_ stays a pure fade from 0 to 1; half faded
        // at opacity 0.6 shows 0.3.
        if (picture != nullptr) picture->alpha = alpha * opacity_;
    }
}

}  // namespace game
