/*
 * Lays out a column of horizontal rays on creation, then moves the bolt and casts those rays as it
 * flies until something ends the flight. Init has to follow a spawn, since it sets the velocity
 * and the facing; Update does nothing until both Init and the ray layout have run. The view's
 * limit, a wall hit and a touch of the hero all end in DestroyBullet, which gives the object back
 * to the pool.
 */
#include "game/enemies/BossBullet.h"

#include "game/enemies/HazardRays.h"
#include "game/enemies/PlayfieldLimits.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

void BossBullet::Awake() { InitRays(); }

void BossBullet::InitRays() {
    if (boxCollider == nullptr) {
        engine::Log::Error("BossBullet on '", gameObject().name(), "' has no box collider; it flies without rays");
        return;
    }
    // In the box's own units, as for the cannon ball.
    const engine::Vector2 size = boxCollider->size();
    const engine::Vector2 offset = boxCollider->offset();
    const int count = HazardRays::AtLeastTwo(numberRayHorizontal, "BossBullet numberRayHorizontal", gameObject());
    // Measured from the box's centre: a box 0.6 wide gives 0.4, which reaches 0.1 past the leading
    // edge.
    horizontalLength = 0.5f * size.x + 0.1f;
    horizontalRayPos.clear();
    // The rays cover the middle 80% of the height: height 1 with three rays gives -0.4, 0 and 0.4
    // around the centre. A single ray would divide by zero.
    for (int j = 0; j < count; ++j) {
        horizontalRayPos.push_back(
            {offset.x,
             offset.y - 0.4f * size.y + 0.8f * size.y / static_cast<float>(count - 1) * static_cast<float>(j)});
    }
    isInitPhysics = true;
}

void BossBullet::Init(int flightDirection) {
    isInit = true;
    speedMove.x = speed * static_cast<float>(flightDirection);
    transform().SetLocalScale({static_cast<float>(flightDirection), 1.0f, 1.0f});
}

void BossBullet::Update() {
    if (!isInit || !isInitPhysics) return;
    transform().Translate(speedMove * engine().time().deltaTime());
    if (PlayfieldLimits::IsLeftBehind(gameObject())) {
        DestroyBullet();
        return;
    }
    const engine::Vector2 position = transform().position().xy();
    const engine::Vector2 along{speedMove.x < 0.0f ? -1.0f : 1.0f, 0.0f};
    for (const engine::Vector2& offset : horizontalRayPos) {
        raycastHit2DHorizontal =
            engine().physics().Raycast(position + offset, along, horizontalLength, layerNotPass, &gameObject());
        if (raycastHit2DHorizontal) {
            DestroyBullet();
            return;
        }
    }
}

void BossBullet::OnHit(engine::Collider2D& other) {
    if (other.gameObject().layer() != GameLayers::kPlayer) return;
    // The bolt is passed as the source of the damage, so this comes before its return to the pool.
    if (auto* hero = other.gameObject().GetComponentInParent<CharacterController>()) hero->TakeDamage(&gameObject());
    DestroyBullet();
}

void BossBullet::DestroyBullet() {
    if (!effectDestroy.empty()) engine().pool().Spawn(effectDestroy, transform().position());
    engine().pool().Return(gameObject());
}

}  // namespace game
