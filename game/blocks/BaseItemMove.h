// A pick-up that rises out of the block that released it and then walks right under gravity
// on its kinematic body (the mushroom, the extra life, the shield). While rising its body is
// off; for the first moment of walking it neither lands nor stops at walls, so that it
// clears the block it came from. A component of a pooled item template, beside its body.
#pragma once

#include "game/blocks/BaseItem.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Vector.h"

namespace game {

class BaseObjectController;

class BaseItemMove : public BaseItem {
public:
    static constexpr float kChecksOff = 0.1f;  // seconds of game time after rising without probes

    BaseObjectController* baseObjectController = nullptr;  // the item's body; set on the template
    float timeMoveDefaut = 0.7f;                           // seconds of rising
    float timeMove = 0.0f;                                 // rising time left
    engine::Vector3 speedMove;                             // rising velocity, world units/s
    bool isMove = false;                                   // rising

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Sequence IEStartWalk();
};

}  // namespace game
