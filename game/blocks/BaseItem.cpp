/*
 * Turns contact with the player layer into a single pick-up and clears away items that leave the
 * field, both by returning the object to the pool. Enter and stay contacts both arrive in GotHit,
 * so isCollidingPlayer blocks repeats until OnEnable clears it for the next use.
 */
#include "game/blocks/BaseItem.h"

#include "game/enemies/PlayfieldLimits.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/GameLayers.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"

namespace game {

void BaseItem::OnEnable() { isCollidingPlayer = false; }

void BaseItem::Update() { ReturnIfOutOfField(); }

void BaseItem::GotHit(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kPlayer || isCollidingPlayer) return;
    isCollidingPlayer = true;
    // The item is already back in the pool when OnItemActive runs, so an override works on a
    // returned object.
    engine().pool().Return(gameObject());
    OnItemActive(other.gameObject().GetComponentInParent<CharacterController>());
}

void BaseItem::OnItemActive(CharacterController* /*hero*/) {}

bool BaseItem::IsOutOfField(const engine::GameObject& object) {
    return PlayfieldLimits::IsFallenOut(object) || PlayfieldLimits::IsLeftBehind(object);
}

bool BaseItem::ReturnIfOutOfField() {
    if (!IsOutOfField(gameObject())) return false;
    engine().pool().Return(gameObject());
    return true;
}

}  // namespace game
