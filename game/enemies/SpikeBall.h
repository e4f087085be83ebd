// The spike ball the dragon drops: it falls under its own gravity and, at its first touch of
// anything its layer meets (the ground, or the hero), bursts into a puff and hatches a
// walking enemy half a unit above, heading for the hero. A ball that meets nothing (dropped
// over a pit) goes back to the pool once it has fallen out of the map, below y = -10, as a
// fallen enemy is switched off there. A component of the pooled ball's root object, beside
// its trigger.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Collider2D;
}

namespace game {

class SpikeBall final : public engine::Component {
public:
    static constexpr float kHatchHeight = 0.5f;  // world units above the ball where the enemy appears
    static constexpr float kFallOutY = -10.0f;   // world units: out of the map, under every pit

    std::string effectDisappear;  // pooled puff where the ball hatches; empty for none
    std::string enemyTemplate;    // the enemy it turns into: a plain copy, not pooled
    float gravity = -20.0f;       // world units/s²
    bool isMove = false;          // falling
    engine::Vector3 speedMove;    // world units/s

protected:
    void OnEnable() override { isMove = true; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Hatch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Hatch(other); }

private:
    void Hatch(const engine::Collider2D& other);
    // 1 when the hero is to the right of the ball, else -1 (also without a hero).
    int DirectionToHero() const;
};

}  // namespace game
