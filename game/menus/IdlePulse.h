// A gentle swell and shrink of an element, on real time, to draw the eye to the menu's main
// button. Put it on a holder around the button, not on the button itself: a pressed button
// shrinks by its own scale.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class IdlePulse final : public engine::Component {
public:
    float amount = 0.05f;  // the largest growth, as a fraction of the size
    float period = 1.4f;   // real seconds of one swell

protected:
    void Update() override;
    void OnDisable() override;

private:
    float phase_ = 0.0f;
};

}  // namespace game
