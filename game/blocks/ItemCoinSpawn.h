// The coin that pops out of a knocked box: it counts for the run the moment it appears, flies
// up, falls back along the same path and goes back to the object pool. A component of its
// pooled template, spawned by ItemSpawnController.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class ItemCoinSpawn final : public engine::Component {
public:
    // World units/s while rising; the small z part brings it in front of the box it leaves.
    engine::Vector3 vectorSpeed{0.0f, 5.0f, -0.1f};
    float timeMoveDefault = 0.25f;  // seconds up, and as many back down
    int direction = 1;              // 1 rising, -1 falling back
    float timeMove = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
