// A slow up-and-down sway about the place the object (or its canvas element) was put, so that a menu's logo and
// hero look alive. On real time; the sway never moves the object away from its place.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class IdleBob final : public engine::Component {
public:
    float amplitude = 0.05f;  // local units (world units, or canvas pixels on the canvas) either way
    float period = 2.4f;      // real seconds of one sway

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 rest_{};
    float phase_ = 0.0f;
};

}  // namespace game
