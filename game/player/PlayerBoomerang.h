// The boomerang: flies straight out for half its life, turns, and flies back for the other
// half while its picture spins. One that comes all the way back vanishes quietly; only a
// contact leaves the end effect.
#pragma once

#include "game/player/BasePlayerBullet.h"
#include "platform/engine/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class PlayerBoomerang final : public BasePlayerBullet {
public:
    float timeOutMove = 0.0f;                       // seconds to the next turn
    engine::Transform* body = nullptr;              // the spinning picture; may be absent
    engine::Vector3 speedRotate;                    // spin, degrees per second about x, y, z
    int dir = 0;                                    // current flight direction, 1 right, -1 left
    engine::Vector3 vectorSpeed{0.0f, 0.0f, 0.0f};  // world units per second

    void Init(int direction) override;
    void DestroyBullet(bool byCollision) override;

protected:
    void Update() override;
};

}  // namespace game
