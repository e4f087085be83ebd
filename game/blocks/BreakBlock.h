// One fragment of a broken brick: thrown off at its own velocity and pulled down by gravity
// until its break effect goes back to the pool. A child of the break effect's object; the
// effect (BreakBlockController) puts it back in place each time it is spawned.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class BreakBlock final : public engine::Component {
public:
    engine::Vector2 speed;        // world units/s; set on the template: the throw of this fragment
    float gravity = -15.0f;       // world units/s²
    engine::Vector2 originSpeed;  // the throw kept for the next spawn

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
