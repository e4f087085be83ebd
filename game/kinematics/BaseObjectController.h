// The movement body of every moving actor (hero, walkers, shells, bosses, moving items,
// bullets): moves its object by a velocity under gravity and stops it against the solid
// layers by casting short rays from the edges of its box collider. Also turns the sprite,
// handles jumps, rides moving platforms, records save positions and feeds the animator.
// A component of the moving object; other components steer it through the operations and
// public fields below and listen to its two events.
#pragma once

#include <string>
#include <vector>

#include "game/kinematics/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Transform;
}

namespace game {

class ObjectMoveOnPath;

class BaseObjectController final : public engine::Component {
public:
    // Set on the template. When left empty the object's own box collider is taken on creation.
    engine::BoxCollider2D* boxCollider2D = nullptr;
    // Not owned; receives "IsGround", "SpeedX" and "SpeedY" each frame when present.
    engine::Animator* animator = nullptr;
    float gravity = -15.0f;  // world units/s², before gravityScale
    float gravityScale = 1.0f;
    float speed = 0.0f;      // walking speed, world units/s
    int direction = 0;       // -1 left, 1 right, 0 standing
    float jumpSpeed = 0.0f;  // upward speed of a full jump, world units/s
    int numberJump = 1;      // jumps granted at each landing
    int numberJumpLeft = 0;
    int numberRayHorizontal = 2;     // at least 2
    int numberRayVertical = 2;       // at least 2
    engine::Vector2 boxSize;         // collider size times the absolute scale
    engine::Vector2 boxPos;          // box centre relative to the object's position
    float offsetVertical = 0.01f;    // skin beyond half the height for the vertical probes
    float offsetHorizontal = 0.01f;  // skin beyond half the width for the sideways probes
    bool isCheckColidingBottom = true;
    bool isCheckColidingAbove = true;
    bool isCheckColidingHorizontal = true;
    bool isAvoidFalling = false;  // turn back at ledges
    bool isColidingHorizontal = false;
    bool isColidingBottom = false;
    bool isColidingAbove = false;
    bool isMoveRight = false;
    bool startRightFirst = false;  // the art faces right at positive x scale
    std::vector<engine::Vector2> horizontalRayPos;
    std::vector<engine::Vector2> verticalRayPos;
    std::vector<engine::Vector2> savePointRayPos;
    engine::Vector2 avoidFallingPos;
    engine::Vector2 horizontalLength;
    engine::Vector2 verticalLength;
    engine::Vector2 avoidFallingLength;
    engine::LayerMask layerNotPass;  // the solid layers every probe casts against
    bool usingSavePoint = false;
    engine::LayerMask layerSavePosition;  // ground on which a save position may be recorded
    engine::Vector3 savePosition;
    bool isInitPhysics = false;
    bool isUsingPhysics = true;
    engine::Vector3 vectorZero{0.0f, 0.0f, 0.0f};
    engine::Vector3 scaleRight{1.0f, 1.0f, 1.0f};
    engine::Vector3 scaleLeft{-1.0f, 1.0f, 1.0f};
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::RaycastHit2D raycastHit2DVertical;
    engine::RaycastHit2D raycastFalling;
    engine::RaycastHit2D raycastSavePoint;
    engine::Vector3 vectorSpeed{0.0f, 0.0f, 0.0f};  // world units/s
    engine::Vector2 vectorRight{1.0f, 0.0f};
    engine::Vector2 vectorUp{0.0f, 1.0f};
    engine::Vector2 vectorDown{0.0f, -1.0f};
    engine::Vector3 deltaPosition;
    bool hasJustGrounded = false;
    Event OnCollidingBottom;    // raised once per landing
    Event OnCollidingVertical;  // raised in each frame a sideways probe meets a wall
    std::string effectJump;     // template path spawned from the pool at each jump; empty for none
    // The platform ridden now. Only set while this object is the platform's child, so it
    // goes away together with the platform.
    ObjectMoveOnPath* movingPlatform = nullptr;
    engine::Vector3 movingPlatformLastPos;
    engine::Vector3 localPosition;

    void InitPhysics();
    void SetMoveDirection(int dir);
    void ChangeDirection();
    void StartJump();
    void ForceJump(float percent, bool decreaseJumpLeft);
    void SetVelocity(float x, float y, bool changeDirection);
    void IgnorePhysics();
    void EnablePhysics();
    bool HasGrounded() const { return hasJustGrounded; }

protected:
    void Awake() override;
    void Update() override;

private:
    void CheckAvoidFalling();
    void CheckHorizontal();
    void CheckVertical();
    void FixPosition(const engine::RaycastHit2D& hit);
    void CheckSavePoint(const engine::RaycastHit2D& groundHit);
    // Leaves any platform and parent, as a jump or an upward launch does.
    void LeaveGround();
    void SpawnJumpEffect();
    engine::RaycastHit2D Probe(engine::Vector2 origin, engine::Vector2 rayDirection, float distance) const;
    // This object's transform and the physics, reached without a call: the probes and the
    // move ask for them several times a frame.
    engine::Transform& body() const;
    engine::Physics2D& physics() const;
};

}  // namespace game
