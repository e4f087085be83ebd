// Keeps an object level with the view horizontally (a sky or a border that travels with the
// camera) while it keeps its own y and z. The camera is the main one unless set.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Camera;
}

namespace game {

class CamFollower final : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::Vector3 position;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
