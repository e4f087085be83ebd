// The break effect of a brick: a group of fragments (children, each with a BreakBlock and a
// sprite) that fly apart, fade out after a while and go back to the object pool. Spawned by
// BlockController when a brick breaks; the pool owns the instances.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/Color.h"

namespace game {

class BreakBlockController final : public engine::Component {
public:
    float timeOut = 1.0f;          // seconds from spawn until the group goes back to the pool
    float timeTransperant = 0.5f;  // seconds from spawn until the fragments start to fade
    float speedColor = 1.0f;       // alpha lost per second, taken once per fragment and frame
    float timeDelay = 0.0f;        // running copies of the two times
    float timeDelayTransparent = 0.0f;
    engine::Color color = engine::Color::White();  // the colour the fragments take while fading
    std::vector<engine::Vector3> childLocalPos;    // where each fragment starts
    bool isSetup = false;
    int type = 0;  // kept for the templates; no behaviour

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetChildColor(int index, engine::Color value);
};

}  // namespace game
