/*
 * Runs a break effect from spawn to return: the fragments hold full colour, then fade, then the
 * group goes back to the pool. Awake records the starting layout and OnEnable restores it, so a
 * reused group starts whole.
 */
#include "game/blocks/BreakBlockController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void BreakBlockController::Awake() {
    childLocalPos.clear();
    // The fragments must already be children in their starting places when this runs; one added
    // later is not put back.
    for (const engine::Transform* child : transform().children()) childLocalPos.push_back(child->localPosition());
    timeDelay = timeOut;
    timeDelayTransparent = timeTransperant;
    isSetup = true;
}

void BreakBlockController::OnEnable() {
    timeDelay = timeOut;
    timeDelayTransparent = timeTransperant;
    color = engine::Color::White();
    // The smaller count keeps both lookups in range if children were added or removed since Awake.
    const int count = std::min(transform().childCount(), static_cast<int>(childLocalPos.size()));
    for (int i = 0; i < count; ++i) {
        transform().GetChild(i)->SetLocalPosition(childLocalPos[static_cast<std::size_t>(i)]);
        SetChildColor(i, color);
    }
}

void BreakBlockController::Update() {
    const float step = engine().time().deltaTime();
    if (timeDelay > 0.0f) {
        timeDelay -= step;
    } else {
        for (int i = 0; i < transform().childCount(); ++i) SetChildColor(i, color.WithAlpha(0.0f));
        engine().pool().Return(gameObject());
        return;
    }
    if (timeDelayTransparent > 0.0f) {
        timeDelayTransparent -= step;
        return;
    }
    // One shared colour stepped once per fragment: each fragment is a step fainter than the
    // one before it, and the whole group fades as many times faster as it has fragments.
    for (int i = 0; i < transform().childCount(); ++i) {
        // With a step of 0.02 and a speedColor of 0.5, four fragments get alpha 0.99, 0.98, 0.97
        // and 0.96 in the first fading frame; the next frame goes on from 0.96.
        color.a -= step * speedColor;
        SetChildColor(i, color);
    }
}

void BreakBlockController::SetChildColor(int index, engine::Color value) {
    if (auto* sprite = transform().GetChild(index)->gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->color = value;
    }
}

}  // namespace game
