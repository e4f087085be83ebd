// The bouncing ball: a projectile carried by a kinematic body that hops along the ground,
// hopping again at every landing and turning back at every wall, until its life or a
// contact ends it. Its bullet `speed` is the sign-carrying unit handed to the body
// (1 is the usual value); the body's own `speed` is how fast the ball rolls.
#pragma once

#include "game/kinematics/Event.h"
#include "game/player/BasePlayerBullet.h"

namespace game {

class PlayerBullet final : public BasePlayerBullet {
public:
    void Init(int direction) override;

protected:
    void Awake() override;

private:
    EventSubscription wallSubscription_;
    EventSubscription landingSubscription_;
};

}  // namespace game
