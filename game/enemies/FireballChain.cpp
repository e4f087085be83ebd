/*
 * Latches awake on the activation zone's touch, then cancels the chain's rotation in its children
 * on each update.
 */
#include "game/enemies/FireballChain.h"

#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

void FireballChain::WakeOnZone(const engine::Collider2D& other) {
    if (!isMove && other.gameObject().layer() == GameLayers::kActiveMonster) isMove = true;
}

void FireballChain::Update() {
    if (!isMove) return;
    const engine::Vector3 chainAngles = transform().localEulerAngles();
    for (engine::Transform* fireball : child) {
        // With offset z at 90 and the chain at 30, a child gets 60, so 30 + 60 stays 90.
        if (fireball != nullptr) fireball->SetLocalEulerAngles(offset - chainAngles);
    }
}

}  // namespace game
