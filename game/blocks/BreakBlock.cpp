/*
 * Moves one fragment along a falling arc, restoring its launch speed on each enable because Update
 * keeps changing it.
 */
#include "game/blocks/BreakBlock.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace game {

void BreakBlock::Awake() { originSpeed = speed; }

void BreakBlock::OnEnable() { speed = originSpeed; }

void BreakBlock::Update() {
    const float step = engine().time().deltaTime();
    transform().Translate({speed.x * step, speed.y * step, 0.0f});
    // Gravity acts after the move, so the first frame uses the full throw.
    speed.y += gravity * step;
}

}  // namespace game
