// The little burst left where a projectile ends: it grows and fades out over a fraction of a
// second in game time (or real time, for one that must show while the world stands still),
// then goes back to the object pool it was spawned from. Spawned by the hero where it is hit and by
// BasePlayerBullet::DestroyBullet; the pool owns the instances.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BulletEffect final : public engine::Component {
public:
    engine::SpriteRenderer* picture = nullptr;  // faded out; may be absent
    float duration = 0.2f;                      // seconds from spawn to the pool
    float startScale = 0.5f;                    // size at spawn, times the drawing
    float endScale = 1.3f;                      // size when it vanishes
    float spinDegrees = 0.0f;                   // turned through over the whole burst, degrees
    bool realTime = false;                      // on real time, running on while the world stands still

    float elapsed = 0.0f;  // seconds since spawn

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Shows the burst at `progress` from 0 (spawn) to 1 (gone).
    void Show(float progress);
};

}  // namespace game
