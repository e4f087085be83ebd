// The straight shot: flies at a constant speed in the direction it was fired until its life
// or a contact ends it.
#pragma once

#include "game/player/BasePlayerBullet.h"
#include "platform/engine/Vector.h"

namespace game {

class PlayerBulletFire final : public BasePlayerBullet {
public:
    engine::Vector3 vectorSpeed{0.0f, 0.0f, 0.0f};  // world units per second

    void Init(int direction) override;

protected:
    void Update() override;
};

}  // namespace game
