// The finish at the end of a main level: the flag that runs down the pole once the hero
// touches it, and the wall beside the pole that keeps the hero from getting past without
// touching it, taken away when the hero leaves the pole. On the root of the finish
// template; the hero's CharacterAutoMove drives it. Its references are children of the root.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class FinishPointController final : public engine::Component {
public:
    engine::Transform* flag = nullptr;    // may be absent
    float timeMoveFlag = 0.0f;            // seconds the flag moves
    engine::Vector3 vectorSpeed;          // flag velocity, world units/s
    float timeOut = 0.0f;                 // seconds of flag movement left
    bool isActive = false;                // the pole has been touched
    engine::GameObject* block = nullptr;  // may be absent

    // The pole was touched: the flag moves for timeMoveFlag seconds.
    void Active();
    // The hero left the pole: the way on is open.
    void HideBlock();

protected:
    void Update() override;
};

}  // namespace game
