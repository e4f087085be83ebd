// A cannon ball: flies straight at its own speed, unarmed for its first 0.2 s (so it leaves
// the cannon it starts inside), then ends at the first wall its rays meet. A hero landing on
// it from above bounces off and the ball drops out of the air, keeping its sideways speed,
// until it falls out of the map. It hurts by touch through a GiveDamageToPlayer beside it.
// A component of the pooled ball's root object, which carries its box.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class BulletCannon : public engine::Component {
public:
    static constexpr float kArmDelay = 0.2f;          // seconds of flight before the rays run
    static constexpr float kStomptableLength = 0.3f;  // world units above the top edge
    static constexpr float kFallOutY = -10.0f;

    float gravity = -20.0f;  // world units/s², once stomped
    float speed = 3.0f;      // world units/s
    int direction = 0;       // kept for the template's use; the flight reads vectorSpeed
    engine::Vector3 vectorSpeed;
    engine::Vector2 vectorRight{1.0f, 0.0f};       // wall rays point this way
    engine::Vector2 vectorUp{0.0f, 1.0f};          // stomp rays
    engine::BoxCollider2D* boxCollider = nullptr;  // the ball's box: the rays are laid out from it
    std::string effectDestroy;                     // pooled effect where the ball ends; empty for none
    bool isInitPhysics = false;
    bool isActive = false;        // armed
    bool isDrop = false;          // stomped, falling
    int numberRayHorizontal = 2;  // at least 2
    std::vector<engine::Vector2> horizontalRayPos;
    float horizontalLength = 0.0f;
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::LayerMask layerNotPass;  // the walls
    int numberRayStomptable = 3;     // at least 2
    std::vector<engine::Vector2> stomptableRaycastPos;
    float stomptableLength = 0.0f;
    engine::RaycastHit2D raycastHit2DStomptable;
    engine::LayerMask layerPlayer;  // the hero's layer

    // Sends the ball off in `direction` (1 right, -1 left), unarmed for kArmDelay.
    void StartMove(int direction);
    // The hero met by `hit` bounces; the ball takes no damage, it drops.
    virtual void OnPlayerStomp(const engine::RaycastHit2D& hit);

protected:
    void Awake() override;
    void Update() override;

private:
    void InitRays();
    // True when a wall ray met something and the ball is gone.
    bool CheckWalls();
    void CheckStomp();
    bool IsStomp(const engine::RaycastHit2D& hit) const;
    void DestroyBullet();
    engine::Sequence IEArm();

    engine::SequenceId arming_;
};

}  // namespace game
