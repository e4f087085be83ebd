// The on-screen thumb controls of the game scene (the HUD's panelController): left and right
// are held, jump, fire and pipe act the moment a finger lands. Every control follows the
// finger, so a thumb rocks from left to right or slides onto jump without lifting, and each
// finger is its own press, so holding a direction never blocks jump or fire. While a keyboard
// or gamepad is in use the pictures fade out; the next touch brings them back. Their touch
// areas never fade, so that touch already acts. Lives on the panel; the hero's input and the
// controls belong to the same scene. The player's saved control size scales the two clusters
// from their corners and the saved opacity is the most the pictures show; both are read
// whenever the controls are switched on, so a changed setting shows the next time.
// On a screen wide enough that each cluster, drawn close together, fits in the strip beside
// the 16:9 picture (the side margin), the controls move into those strips and leave the
// whole 16:9 picture free; else they keep their places in the bottom corners.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
class CanvasGroup;
class PointerHandler;
}  // namespace engine

namespace game {

class InputController;

class OnScreenControls final : public engine::Component {
public:
    // Where one control goes: its touch area (left, top above the screen's bottom, from the
    // left or right corner of its cluster), the area's size and its picture's centre in it.
    struct Placement {
        engine::Vector2 area;
        engine::Vector2 areaSize;
        engine::Vector2 picture;
    };
    struct Spot {
        engine::RectTransform* area = nullptr;
        engine::RectTransform* picture = nullptr;
        Placement corner;  // in the bottom corner
        Placement margin;  // close together, inside the side margin
    };

    static constexpr float kFadeSeconds = 0.25f;  // real seconds for a full fade either way

    InputController* inputController = nullptr;  // the hero's; the controls do nothing without it
    engine::PointerHandler* buttonLeft = nullptr;
    engine::PointerHandler* buttonRight = nullptr;
    engine::Button* buttonJump = nullptr;
    engine::Button* buttonFire = nullptr;
    engine::Button* buttonPipe = nullptr;
    // The pictures of the controls, faded together.
    std::vector<engine::CanvasGroup*> pictures;
    // The frames of the left and right clusters, scaled by the control size.
    std::vector<engine::Transform*> clusters;
    std::vector<Spot> spots;
    // Canvas pixels each cluster's pictures take across when close together, at size 1.
    float marginWidth = 0.0f;

    // Whether the controls stand in the side margins now.
    bool inMargins() const { return inMargins_; }
    // Whether a screen with this much width inside its safe area holds each cluster, at
    // this control size, in the strip beside the 16:9 picture.
    bool MarginsHold(float safeWidth, float scale) const;

    // Whether the controls are meant to be seen (no keyboard or gamepad since the last touch).
    bool shown() const { return shown_; }
    float pictureAlpha() const { return alpha_; }
    float controlScale() const { return scale_; }
    float opacity() const { return opacity_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // After a direction control changed: the one pressed last while a finger is on it, the
    // other if only that one is held, else none.
    void ApplyDirection();
    bool KeyboardOrPadInUse() const;
    bool TouchedThisFrame() const;
    void SetAlpha(float alpha);
    void Place(bool inMargins);

    int lastPressed_ = 0;  // -1 left, 1 right
    bool shown_ = true;
    float alpha_ = 1.0f;
    float scale_ = 1.0f;
    float opacity_ = 1.0f;
    bool inMargins_ = false;
};

}  // namespace game
