/*
 * Moves a body frame by frame from its own speed, gravity and ray probes. InitPhysics measures the
 * box and lays out the probe origins; Awake runs it, or SetMoveDirection if that comes first.
 * Update turns vectorSpeed into deltaPosition, lets the checks correct it against walls, ground
 * and ceilings, and applies the result at the end. Jump and velocity calls change the speed and
 * contact flags for the next Update to act on. Ground contact, the ridden platform and the probe
 * length carry over between frames, so the order of the checks matters.
 */
#include "game/kinematics/BaseObjectController.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/kinematics/ProbeArea.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {

using engine::RaycastHit2D;
using engine::Vector2;
using engine::Vector3;

namespace {

const std::string kMovingPlatformTag = "MovingPlatform";
// Extra vertical skin while riding a platform, so that the body still finds the platform
// when the platform drops away from it within a frame.
constexpr float kPlatformSkin = 0.1f;
// Box bottoms closer than this to the platform surface are left where they are.
constexpr float kPlatformSnapTolerance = 0.01f;
// Displacements shorter than this (squared) are not applied at all.
constexpr float kMinimumSqrMove = 1e-10f;

// Set every frame on every moving body's animator.
const engine::AnimatorParameter kIsGround = engine::AnimatorParameter::Of("IsGround");
const engine::AnimatorParameter kSpeedX = engine::AnimatorParameter::Of("SpeedX");
const engine::AnimatorParameter kSpeedY = engine::AnimatorParameter::Of("SpeedY");

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> 0), without
// depending on the floating-point rounding mode.
int RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    float rounded = lower;
    if (fraction > 0.5f) {
        rounded = lower + 1.0f;
    } else if (fraction == 0.5f) {
        // An even floor gives zero for either sign: -2.5 floors to -3, which is odd, and goes up
        // to -2, while 2.5 stays at 2.
        rounded = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    return static_cast<int>(rounded);
}

// The probe spacing divides by the count less one, so a single probe would divide by zero.
int RayCount(int requested, const char* field, const engine::GameObject& object) {
    if (requested >= 2) return requested;
    engine::Log::Error("BaseObjectController on '", object.name(), "': ", field, " = ", requested,
                       " is below 2; using 2");
    return 2;
}

}  // namespace

inline engine::Transform& BaseObjectController::body() const { return gameObject().transform(); }
inline engine::Physics2D& BaseObjectController::physics() const { return gameObject().engine().physics(); }

void BaseObjectController::Awake() {
    if (boxCollider2D == nullptr) boxCollider2D = gameObject().GetComponent<engine::BoxCollider2D>();
    if (!isInitPhysics) InitPhysics();
}

void BaseObjectController::InitPhysics() {
    // Without a box isInitPhysics stays false: Update still moves the body and applies gravity but
    // casts no probes, and the next SetMoveDirection tries again.
    if (boxCollider2D == nullptr) {
        engine::Log::Error("BaseObjectController on '", gameObject().name(), "' has no box collider; no probes");
        return;
    }
    isInitPhysics = true;

    const Vector3 scale = transform().localScale();
    scaleRight = scale;
    scaleLeft.y = scale.y;
    scaleLeft.z = scale.z;
    // startRightFirst tells whether a positive x scale faces right. With it false and a scale.x of
    // 2, scaleRight.x is -2 and scaleLeft.x is 2.
    scaleRight.x = startRightFirst ? std::fabs(scale.x) : -std::fabs(scale.x);
    scaleLeft.x = -scaleRight.x;
    scaleRight.y = std::fabs(scale.y);
    scaleLeft.y = std::fabs(scale.y);

    // World units: the scale of the whole chain, which is the local one for a root object.
    const Vector3 worldScale = transform().lossyScale();
    const Vector2 size = boxCollider2D->size();
    const Vector2 offset = boxCollider2D->offset();
    boxSize = {size.x * std::fabs(worldScale.x), size.y * std::fabs(worldScale.y)};
    boxPos = {offset.x * std::fabs(worldScale.x), offset.y * std::fabs(worldScale.y)};

    horizontalLength = {boxSize.x * 0.5f + offsetHorizontal, 0.0f};
    verticalLength = {0.0f, boxSize.y * 0.5f + offsetVertical};
    // Half a unit more than half the height, so an avoiding body walks on over a small step down
    // and turns back at a deeper drop.
    avoidFallingLength = {0.0f, boxSize.y * 0.5f + 0.5f};

    // Probes cover the middle 80 % of each side, evenly, from the lowest / leftmost.
    const int horizontalCount = RayCount(numberRayHorizontal, "numberRayHorizontal", gameObject());
    horizontalRayPos.clear();
    for (int i = 0; i < horizontalCount; ++i) {
        // A box 1 high with 3 probes gets a step of 0.4 and probes at -0.4, 0 and 0.4 from its
        // centre. The lowest stays a tenth of the height above the floor.
        const float step = 0.8f * boxSize.y / static_cast<float>(horizontalCount - 1);
        horizontalRayPos.push_back({boxPos.x, boxPos.y - 0.4f * boxSize.y + step * static_cast<float>(i)});
    }
    const int verticalCount = RayCount(numberRayVertical, "numberRayVertical", gameObject());
    verticalRayPos.clear();
    for (int k = 0; k < verticalCount; ++k) {
        const float step = 0.8f * boxSize.x / static_cast<float>(verticalCount - 1);
        verticalRayPos.push_back({boxPos.x - 0.4f * boxSize.x + step * static_cast<float>(k), boxPos.y});
    }
    savePointRayPos.clear();
    if (usingSavePoint) {
        // Both probes sit close to the middle, so a body hanging on a ledge by its outer probes
        // saves no position.
        savePointRayPos.push_back({boxPos.x - 0.1f * boxSize.x, boxPos.y});
        savePointRayPos.push_back({boxPos.x + 0.1f * boxSize.x, boxPos.y});
    }
    avoidFallingPos = {boxPos.x + 0.5f * boxSize.x, boxPos.y};
}

void BaseObjectController::SetMoveDirection(int dir) {
    if (!isInitPhysics) InitPhysics();
    direction = dir;
    vectorSpeed.x = speed * static_cast<float>(dir);
    vectorRight.x = static_cast<float>(dir);
    // A dir of 0 stops the horizontal speed but keeps the previous facing and scale.
    if (dir == -1) {
        transform().SetLocalScale(scaleLeft);
        isMoveRight = false;
    } else if (dir == 1) {
        transform().SetLocalScale(scaleRight);
        isMoveRight = true;
    }
}

void BaseObjectController::ChangeDirection() { SetMoveDirection(-direction); }

void BaseObjectController::StartJump() {
    // CheckVertical refills the count on ground contact. With numberJump at 2, the jump off the
    // ground leaves 1 and one in the air leaves 0.
    if (numberJumpLeft <= 0) return;
    numberJumpLeft -= 1;
    vectorUp.y = 1.0f;
    vectorSpeed.y = jumpSpeed;
    LeaveGround();
    isColidingBottom = false;
    SpawnJumpEffect();
}

// Does not look at the jumps left but overwrites them, so it works in mid-air. percent is a
// factor: with a jumpSpeed of 10, 0.5 gives 5.
void BaseObjectController::ForceJump(float percent, bool decreaseJumpLeft) {
    vectorUp.y = 1.0f;
    vectorSpeed.y = jumpSpeed * percent;
    LeaveGround();
    isColidingBottom = false;
    numberJumpLeft = decreaseJumpLeft ? 0 : 1;
    SpawnJumpEffect();
}

void BaseObjectController::SetVelocity(float x, float y, bool changeDirection) {
    vectorSpeed = {x, y, 0.0f};
    if (y > 0.0f) {
        vectorUp.y = 1.0f;
        LeaveGround();
        isColidingBottom = false;
    } else if (y < 0.0f) {
        vectorUp.y = -1.0f;
        isColidingAbove = false;
    }
    // Comes last because SetMoveDirection replaces vectorSpeed.x with speed times the rounded
    // direction: an x of 0.4 rounds to 0 and stops the body sideways.
    if (changeDirection) SetMoveDirection(RoundHalfToEven(x));
}

// Update goes on moving the body without probes. The flags are cleared because the checks no
// longer refresh them, and a stale isColidingBottom would keep gravity off.
void BaseObjectController::IgnorePhysics() {
    isUsingPhysics = false;
    isColidingAbove = false;
    isColidingHorizontal = false;
    isColidingBottom = false;
}

void BaseObjectController::EnablePhysics() { isUsingPhysics = true; }

void BaseObjectController::LeaveGround() {
    movingPlatform = nullptr;
    if (transform().parent() != nullptr) transform().SetParent(nullptr, true);
    hasJustGrounded = false;
    // Goes back from the longer platform skin that FixPosition sets to the body's own offset.
    verticalLength.y = boxSize.y * 0.5f + offsetVertical;
}

void BaseObjectController::SpawnJumpEffect() {
    if (effectJump.empty()) return;
    const Vector3 bottom = transform().position() + Vector3{0.0f, boxPos.y - 0.5f * boxSize.y, 0.0f};
    engine().pool().Spawn(effectJump, bottom, engine::Quaternion::Identity());
}

void BaseObjectController::Update() {
    const float deltaTime = gameObject().engine().time().deltaTime();

    // Speed changes before the step is taken from it: from rest, a scaled gravity of -20 over 0.1
    // s gives a speed of -2 and a step of -0.2.
    if (!isColidingBottom && movingPlatform == nullptr) vectorSpeed.y += gravity * gravityScale * deltaTime;
    if (movingPlatform != nullptr && vectorSpeed.y <= 0.0f) vectorSpeed.y = 0.0f;
    deltaPosition = vectorSpeed * deltaTime;
    // A speed of zero counts as downward, so a standing body keeps probing the ground under it.
    vectorUp.y = vectorSpeed.y > 0.0f ? 1.0f : -1.0f;

    if (isUsingPhysics && isInitPhysics) {
        // Runs before CheckVertical clears isColidingBottom, so it goes by the last frame's
        // contact. A turn made here changes the speed, but deltaPosition was already taken and
        // keeps the old step.
        if (isAvoidFalling && isColidingBottom) CheckAvoidFalling();
        CheckHorizontal();
        if (isCheckColidingAbove || isCheckColidingBottom) CheckVertical();
    }

    if (deltaPosition.SqrMagnitude() >= kMinimumSqrMove) body().Translate(deltaPosition);

    if (animator != nullptr) {
        animator->SetBool(kIsGround, isColidingBottom);
        animator->SetFloat(kSpeedX, std::fabs(vectorSpeed.x));
        animator->SetFloat(kSpeedY, vectorSpeed.y);
    }
}

RaycastHit2D BaseObjectController::Probe(Vector2 origin, Vector2 rayDirection, float distance) const {
    return physics().Raycast(origin, rayDirection, distance, layerNotPass, &gameObject());
}

void BaseObjectController::CheckAvoidFalling() {
    // Mirrored with the direction: the leading bottom corner's column, from the centre line.
    const float facing = static_cast<float>(direction);
    const Vector2 origin = body().position().xy() + avoidFallingPos * facing;
    raycastFalling = Probe(origin, vectorDown, avoidFallingLength.y);
    if (!raycastFalling) SetMoveDirection(-direction);
}

void BaseObjectController::CheckHorizontal() {
    isColidingHorizontal = false;
    if (!isCheckColidingHorizontal) return;
    const Vector2 position = body().position().xy();
    const float distance = horizontalLength.x + std::fabs(deltaPosition.x);
    // Mostly open air beside the body: one look around the probes spares casting them all.
    if (!ProbeArea::MayHit(physics(), position, horizontalRayPos, vectorRight, distance,
                           engine::QueryOptions{layerNotPass, &gameObject()})) {
        raycastHit2DHorizontal = {};  // what the last probe to miss leaves
        return;
    }
    for (const Vector2& offset : horizontalRayPos) {
        raycastHit2DHorizontal = Probe(position + offset, vectorRight, distance);
        if (!raycastHit2DHorizontal) continue;
        isColidingHorizontal = true;
        deltaPosition.x = 0.0f;
        // What is left is the gap to the wall, beyond the skin.
        vectorSpeed.x = vectorRight.x * (raycastHit2DHorizontal.distance - std::fabs(horizontalLength.x));
        // Reports a side contact, on each frame a probe hits. It comes after the speed is set, so
        // a listener that calls ChangeDirection keeps its new speed.
        OnCollidingVertical.Raise();
        return;
    }
}

void BaseObjectController::CheckVertical() {
    isColidingBottom = false;
    isColidingAbove = false;
    const bool rising = vectorUp.y > 0.0f;
    // One side per frame: a rising body looks for ceilings, any other for ground.
    if (rising ? isCheckColidingAbove : isCheckColidingBottom) {
        const Vector2 position = body().position().xy();
        // The step is included so that a fast fall cannot pass the floor unseen. Half a height of
        // 0.5, a skin of 0.01 and a step of 0.2 reach 0.71; a floor hit at 0.6 leaves a step of
        // -(0.6 - 0.51) = -0.09.
        const float distance = verticalLength.y + std::fabs(deltaPosition.y);
        for (const Vector2& offset : verticalRayPos) {
            raycastHit2DVertical = Probe(position + offset, vectorUp, distance);
            if (!raycastHit2DVertical) continue;
            vectorSpeed.y = 0.0f;
            bool landed = false;
            if (rising) {
                isColidingAbove = true;
            } else {
                isColidingBottom = true;
                numberJumpLeft = numberJump;
                // A standing body hits the ground every frame; the flag limits the event to the
                // first hit until LeaveGround clears it.
                if (!hasJustGrounded) {
                    hasJustGrounded = true;
                    landed = true;
                }
            }
            const RaycastHit2D hit = raycastHit2DVertical;
            FixPosition(hit);
            // Told after the position is settled, so a listener that jumps at once (a hopping
            // enemy) starts from the ground and is not put back on the platform it left.
            if (landed) OnCollidingBottom.Raise();
            return;
        }
    }
    // Nothing was hit on the side looked at, so letting go of the platform brings gravity back
    // next frame. The parent stays until LeaveGround or a landing on other ground.
    movingPlatform = nullptr;
}

void BaseObjectController::FixPosition(const RaycastHit2D& hit) {
    // Stop one skin short of the surface.
    deltaPosition.y = vectorUp.y * (hit.distance - std::fabs(verticalLength.y));

    engine::GameObject& hitObject = hit.collider->gameObject();
    const bool onCurrentPlatform = movingPlatform != nullptr && &movingPlatform->gameObject() == &hitObject;
    if (!onCurrentPlatform) {
        if (hitObject.CompareTag(kMovingPlatformTag)) {
            movingPlatform = hitObject.GetComponent<ObjectMoveOnPath>();
            // Without an ObjectMoveOnPath this branch runs again on every frame of contact; the
            // parent, set just below, keeps the error to the first.
            if (movingPlatform == nullptr && body().parent() != &hitObject.transform()) {
                engine::Log::Error("'", hitObject.name(), "' is tagged ", kMovingPlatformTag,
                                   " but has no ObjectMoveOnPath; '", gameObject().name(), "' stands on it as ground");
            }
            body().SetParent(&hitObject.transform(), true);
            verticalLength.y = boxSize.y * 0.5f + 0.01f + kPlatformSkin;
        } else {
            movingPlatform = nullptr;
            if (body().parent() != nullptr) body().SetParent(nullptr, true);
            verticalLength.y = boxSize.y * 0.5f + 0.01f;
            // A body that walked off a platform still carries the platform's longer skin;
            // stopping by it would leave the body hovering a tenth above this ground, where
            // the next frame's shorter probes miss it and it drops again.
            deltaPosition.y = vectorUp.y * (hit.distance - verticalLength.y);
        }
    } else {
        // Holds a world position despite its name. The vertical probes share one y offset, so the
        // first serves for all.
        localPosition = body().position();
        const float rayY = verticalRayPos.front().y;
        const float boxBottom = localPosition.y + rayY - 0.5f * boxSize.y;
        if (std::fabs(boxBottom - hit.point.y) > kPlatformSnapTolerance) {
            // With the surface at 2, rayY at 0.1 and a height of 1, the position becomes 2 - 0.1 +
            // 0.5 = 2.4, which puts the box bottom at 2.
            localPosition.y = hit.point.y - rayY + 0.5f * boxSize.y;
            body().SetPosition(localPosition);
        }
        movingPlatformLastPos = movingPlatform->transform().position();
        // The body has been placed directly, so the translation at the end of Update must not
        // shift it vertically again.
        deltaPosition.y = 0.0f;
    }

    if (usingSavePoint) CheckSavePoint(hit);
}

void BaseObjectController::CheckSavePoint(const RaycastHit2D& groundHit) {
    const Vector2 position = transform().position().xy();
    const float distance = verticalLength.y + std::fabs(deltaPosition.y);
    raycastSavePoint = {};
    for (const Vector2& offset : savePointRayPos) {
        raycastSavePoint = Probe(position + offset, vectorUp, distance);
        if (raycastSavePoint) break;
    }
    if (!raycastSavePoint) return;
    if (raycastSavePoint.collider->gameObject().CompareTag(kMovingPlatformTag)) return;
    // The layer tested is that of the ground hit passed in, not of what the middle probe found.
    if (layerSavePosition.Contains(groundHit.collider->gameObject().layer())) {
        savePosition = transform().position() + Vector3{0.0f, 0.5f, 0.0f};
    }
}

}  // namespace game
