/*
 * Flies a pooled ball in a straight line until its rays meet a wall or the hero stomps on it,
 * after which it falls out of the level. Awake lays out the rays once from the box; StartMove then
 * begins each flight unarmed, and a timed sequence arms it. Until then Update only moves the ball.
 * The flags for armed, dropping and rays ready decide which checks a frame makes, and the ball
 * ends by going back to the pool.
 */
#include "game/enemies/BulletCannon.h"

#include "game/enemies/HazardRays.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

void BulletCannon::Awake() { InitRays(); }

void BulletCannon::InitRays() {
    if (boxCollider == nullptr) {
        engine::Log::Error("BulletCannon on '", gameObject().name(), "' has no box collider; it flies without rays");
        return;
    }
    // The layout is in the box's own units: the ball is never scaled.
    const engine::Vector2 size = boxCollider->size();
    const engine::Vector2 offset = boxCollider->offset();
    // The spacing below divides by the count minus one, so a single ray would divide by zero.
    const int walls = HazardRays::AtLeastTwo(numberRayHorizontal, "BulletCannon numberRayHorizontal", gameObject());
    const int stomps = HazardRays::AtLeastTwo(numberRayStomptable, "BulletCannon numberRayStomptable", gameObject());
    // Cast from the box's centre line, the rays reach 0.1 past its front edge.
    horizontalLength = 0.5f * size.x + 0.1f;
    horizontalRayPos.clear();
    for (int j = 0; j < walls; ++j) {
        // Spreads the rays over the middle 80% of the height: a box 1 unit high with 3 rays gets
        // them at -0.4, 0 and 0.4 from its centre.
        horizontalRayPos.push_back(
            {offset.x,
             offset.y - 0.4f * size.y + 0.8f * size.y / static_cast<float>(walls - 1) * static_cast<float>(j)});
    }
    // Across the full top edge.
    stomptableLength = kStomptableLength;
    stomptableRaycastPos.clear();
    for (int k = 0; k < stomps; ++k) {
        stomptableRaycastPos.push_back(
            {offset.x - 0.5f * size.x + size.x / static_cast<float>(stomps - 1) * static_cast<float>(k),
             0.5f * size.y + offset.y});
    }
    // Set only once a box was found. Update casts no rays without it, which is why IsStomp can
    // dereference boxCollider.
    isInitPhysics = true;
}

// `moveDirection` sets both the velocity and the way the wall rays point, so the two cannot
// disagree. Resetting isDrop and the whole velocity clears what an earlier fall left behind.
void BulletCannon::StartMove(int moveDirection) {
    isActive = false;
    isDrop = false;
    vectorSpeed = {speed * static_cast<float>(moveDirection), 0.0f, 0.0f};
    vectorRight.x = static_cast<float>(moveDirection);
    // A ball sent off again starts its unarmed time afresh.
    if (arming_) StopSequence(arming_);
    arming_ = StartSequence(IEArm());
}

engine::Sequence BulletCannon::IEArm() {
    co_await engine::WaitForSeconds(kArmDelay);
    isActive = true;
    // Clears the handle so that the next StartMove does not stop a sequence that has already
    // ended.
    arming_ = {};
}

void BulletCannon::Update() {
    const float deltaTime = engine().time().deltaTime();
    transform().Translate(vectorSpeed * deltaTime);
    if (!isActive) return;
    if (isDrop) {
        // A dropping ball skips the ray checks, so it passes through walls and cannot be stomped
        // twice; only the height test below ends it.
        vectorSpeed.y += gravity * deltaTime;
    } else if (isInitPhysics) {
        // The ball is already back in the pool here; going on could return it a second time.
        if (CheckWalls()) return;
        CheckStomp();
    }
    if (transform().position().y < kFallOutY) DestroyBullet();
}

bool BulletCannon::CheckWalls() {
    const engine::Vector2 position = transform().position().xy();
    for (const engine::Vector2& offset : horizontalRayPos) {
        raycastHit2DHorizontal =
            engine().physics().Raycast(position + offset, vectorRight, horizontalLength, layerNotPass, &gameObject());
        if (raycastHit2DHorizontal) {
            DestroyBullet();
            return true;
        }
    }
    return false;
}

void BulletCannon::CheckStomp() {
    const engine::Vector2 position = transform().position().xy();
    for (const engine::Vector2& offset : stomptableRaycastPos) {
        raycastHit2DStomptable = HazardRays::CastSeeingTriggers(engine().physics(), position + offset, vectorUp,
                                                                stomptableLength, layerPlayer, &gameObject());
        // A hit that is no stomp does not end the search, as a later ray may still find one.
        if (!raycastHit2DStomptable || !IsStomp(raycastHit2DStomptable)) continue;
        isDrop = true;
        OnPlayerStomp(raycastHit2DStomptable);
        return;
    }
}

bool BulletCannon::IsStomp(const engine::RaycastHit2D& hit) const {
    return HazardRays::IsStomp(*boxCollider, *hit.collider);
}

void BulletCannon::OnPlayerStomp(const engine::RaycastHit2D& hit) {
    engine::Log::Debug("Stomp Player");
    // The collider hit may sit on a child of the hero, so the controller is looked up through the
    // parents. Without one the ball still drops.
    if (auto* hero = hit.collider->gameObject().GetComponentInParent<CharacterController>()) hero->OnStompEnemy();
}

void BulletCannon::DestroyBullet() {
    isActive = false;
    // The effect is spawned first, while the ball's position is still that of its end.
    if (!effectDestroy.empty()) engine().pool().Spawn(effectDestroy, transform().position());
    engine().pool().Return(gameObject());
}

}  // namespace game
