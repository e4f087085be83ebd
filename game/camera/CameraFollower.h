// Names what a camera should follow; it does nothing itself. Scenes point it at the hero.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

namespace game {

class CameraFollower final : public engine::Component {
public:
    engine::Transform* target = nullptr;
};

}  // namespace game
