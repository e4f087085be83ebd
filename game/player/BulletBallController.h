// Spins a picture (a ball, a star) at a steady rate in game time; the projectile it sits on
// moves it about.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class BulletBallController final : public engine::Component {
public:
    engine::Transform* body = nullptr;  // the picture that spins; may be absent
    engine::Vector3 speedRotate;        // degrees per second about x, y, z

    // Turns `picture` by `speedRotate` x `deltaTime`. Angles are kept within a turn, so a
    // pooled projectile that spins for a whole level keeps its precision.
    static void Spin(engine::Transform& picture, engine::Vector3 speedRotate, float deltaTime);

protected:
    void Update() override;
};

}  // namespace game
