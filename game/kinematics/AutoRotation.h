// Spins a decoration at a steady rate about its own axes, every frame. With
// `ignoreTimescale` it keeps spinning while the game is paused. Set on object templates.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class AutoRotation final : public engine::Component {
public:
    engine::Vector3 speedRotate;  // degrees per second about x, y and z
    bool ignoreTimescale = false;

protected:
    void Update() override;
};

}  // namespace game
