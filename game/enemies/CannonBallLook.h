// Turns a cannon ball's picture to its flight: the drawing points right and is mirrored
// while the ball flies left. A component of the ball's root object, beside its BulletCannon.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BulletCannon;

class CannonBallLook final : public engine::Component {
public:
    BulletCannon* ball = nullptr;               // not owned
    engine::SpriteRenderer* picture = nullptr;  // not owned

protected:
    void LateUpdate() override;
};

}  // namespace game
