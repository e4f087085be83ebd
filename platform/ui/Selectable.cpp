/*
 * Counts the pointers held over the control and derives its look from that count. The pointer
 * methods and OnDisable() change the count first and then call ApplyLook(), which LateUpdate()
 * repeats so that a change of interactable or of a canvas group shows too. Subclasses hear of the
 * outcome through their hooks, with the release before the click.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiGraphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::On(*this).interactable;
}

void Selectable::Awake() {
    if (targetGraphic == nullptr) targetGraphic = gameObject().GetComponent<UiGraphic>();
}

void Selectable::PointerDown() {
    ++pressedOver_;
    ApplyLook();
    OnPress();
}

void Selectable::PointerLeft() {
    if (pressedOver_ > 0) --pressedOver_;
    ApplyLook();
}

void Selectable::PointerBack() {
    ++pressedOver_;
    ApplyLook();
}

void Selectable::PointerUp(bool over, bool wasOver) {
    // wasOver keeps a pointer that PointerLeft() has already taken off from being subtracted
    // twice.
    if (wasOver && pressedOver_ > 0) --pressedOver_;
    ApplyLook();
    OnRelease();
    if (over && IsInteractable()) OnClick();
}

void Selectable::Submit() {
    if (IsInteractable()) OnSubmit();
}

void Selectable::LateUpdate() { ApplyLook(); }

void Selectable::OnDisable() {
    pressedOver_ = 0;
    ApplyLook();
}

void Selectable::ApplyLook() {
    if (targetGraphic != nullptr) {
        targetGraphic->tint = !IsInteractable() && isActiveAndEnabled() ? disabledTint
                              : isPressed()                            ? pressedTint
                                                                       : Color::White();
    }
    // The pressed shrink is undone to the exact scale it started from.
    if (isPressed() && !scaled_) {
        // Saved only on the change to pressed; without scaled_, the next frame would shrink the
        // shrunken scale again.
        restScale_ = transform().localScale();
        transform().SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
        scaled_ = true;
    } else if (!isPressed() && scaled_) {
        transform().SetLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace engine
