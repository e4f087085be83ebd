// Turns a decoration about the vertical axis at a fixed rate (a spinning coin, a key), in
// world space and in game time, so it stands still while the game is paused.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class Rotate final : public engine::Component {
public:
    // A quick turn that still lets the eye follow the object's face.
    static constexpr float kDegreesPerSecond = 100.0f;

    engine::Vector3 angle;  // the world Euler angles the object is given, degrees

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
