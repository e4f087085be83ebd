// The boss's fire bolt: flies straight the way it was fired, ends at the first wall its rays
// meet or once the view has left it more than 5 units behind, and hurts the hero it touches
// once, vanishing with it. It is contact damage (a GiveDamageToPlayer) whose touch also
// ends it. A component of the pooled bolt's root object, which carries its box.
#pragma once

#include <string>
#include <vector>

#include "game/enemies/GiveDamageToPlayer.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

namespace game {

class BossBullet final : public GiveDamageToPlayer {
public:
    engine::BoxCollider2D* boxCollider = nullptr;  // the rays are laid out from it
    std::string effectDestroy;                     // pooled effect where the bolt ends; empty for none
    float speed = 4.5f;                            // world units/s
    engine::Vector3 speedMove;
    int direction = 0;  // kept for the template's use; the flight reads speedMove
    bool isInit = false;
    int numberRayHorizontal = 3;  // at least 2
    std::vector<engine::Vector2> horizontalRayPos;
    float horizontalLength = 0.0f;
    engine::RaycastHit2D raycastHit2DHorizontal;
    engine::LayerMask layerNotPass;  // the walls
    bool isInitPhysics = false;

    // Sends the bolt off in `direction` (1 right, -1 left), facing that way.
    void Init(int direction);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnHit(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnHit(other); }

private:
    void InitRays();
    void OnHit(engine::Collider2D& other);
    void DestroyBullet();
};

}  // namespace game
