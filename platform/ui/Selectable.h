// The base of everything on the user interface that reacts to touches: it is pressed by a
// pointer going down on it, and clicked when that pointer comes up still over it. While
// pressed it shrinks a little and darkens its graphic; when not interactable it greys out.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/Color.h"

namespace engine {

class UiGraphic;

class Selectable : public Component {
public:
    bool interactable = true;
    UiGraphic* targetGraphic = nullptr;  // the graphic that shows the state; the object's own if unset
    Color pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};
    float pressedScale = 0.94f;
    // Thumb controls: a finger that slides onto it presses it, and one that slides off lets
    // it go (no click), so a thumb can rock between neighbouring controls without lifting.
    // Otherwise only a finger that goes down on it presses it, and it stays that finger's.
    bool pressOnSlide = false;
    // Reached by the keys' and pad's focus (thumb controls never are: the keys play instead).
    bool navigable = true;
    // What the back key (Escape, the pad's east button, a phone's back button) presses while
    // this control's panel is on top: its close, "No" or return button.
    bool isBack = false;
    // Where the keys' focus lands first on this control's panel, over the largest button.
    bool isDefaultFocus = false;

    // Interactable here and in every canvas group above, and switched on.
    bool IsInteractable() const;
    // Held down by at least one pointer that is still over it.
    bool isPressed() const { return pressedOver_ > 0; }
    // Pressed from the keys or the pad: what a tap does.
    void Submit();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnClick() {}
    virtual void OnSubmit() { OnClick(); }

private:
    friend class UiSystem;
    void PointerDown();
    void PointerLeft();
    void PointerBack();
    void PointerUp(bool over, bool wasOver);
    // A finger that slid off a slide-pressed control: released, never clicked.
    void PointerSlidOff(bool wasOver) { PointerUp(false, wasOver); }
    void ApplyLook();

    int pressedOver_ = 0;
    bool scaled_ = false;
    Vector3 restScale_ = Vector3::One();
};

}  // namespace engine
