// The fire power-up: rises out of its block, settles back a little and then stays where it
// is until the hero takes it (the hero's ActiveItemBullet: small becomes big, big becomes
// able to fire). It neither walks nor leaves with the view. A component of its pooled
// item template.
#pragma once

#include "game/blocks/BaseItem.h"
#include "platform/engine/Vector.h"

namespace game {

class ItemBullet final : public BaseItem {
public:
    static constexpr float kSettle = 0.06f;  // seconds it sinks back after rising

    float timeMoveDefaut = 0.76f;  // seconds of rising
    float timeMove = 0.0f;         // time left of the current move
    engine::Vector3 speedMove;     // rising velocity, world units/s
    int direction = 1;             // 1 rising, -1 settling back

    void OnItemActive(CharacterController* hero) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
