// An enemy's walk: sets its body going at its own speed and heading when enabled, turns it
// around at walls (the turner it derives from) and, for hopping kinds, jumps again at every
// landing. A component of the enemy's root object, beside its kinematic body; the enemy's
// controller switches it on when the enemy wakes.
#pragma once

#include "game/kinematics/BaseObjectMove.h"

namespace game {

class BaseEnemyMove final : public BaseObjectMove {
public:
    bool canJumpWhenGrounded = false;  // hop again at every landing
    float speedMove = 2.0f;            // walking speed, world units/s
    int startDirection = -1;           // -1 starts walking left, towards the hero

    void OnCollidingBottom() override;

protected:
    void OnEnable() override;
};

}  // namespace game
