// The stomp detector of a stompable enemy or a shell. A hero landing on it is not found by a
// contact but by short rays cast upwards each frame from the top edge of the enemy's box,
// spread evenly over 1.1 times its width: a ray that meets the hero (layer "Player") is a
// stomp when the hero is wholly above the box, is not rising and is not dying. The hero
// bounces and the stomp event tells the enemy's controller (or the shell) the damage and
// who dealt it. A component of the enemy's root object; its listeners sit on that object.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class StomptableObject : public engine::Component {
public:
    static constexpr float kRayLength = 0.4f;  // world units above the box top

    using StompListener = std::function<void(int damage, engine::GameObject* source)>;

    engine::LayerMask layerPlayer;                   // what the rays may hit: the hero's layer
    int numberRay = 3;                               // at least 2
    engine::BoxCollider2D* boxCollider2D = nullptr;  // the enemy's box; the rays start on its top edge
    std::vector<engine::Vector2> raycastPos;         // ray starts, from this object's position
    engine::RaycastHit2D raycastHit2D;               // last ray result
    float rayLength = 0.0f;                          // set on creation
    engine::Vector2 vectorUp{0.0f, 1.0f};            // ray direction
    int damageStomptable = 1;                        // damage a stomp deals
    bool isInitPhysics = false;                      // ray starts computed
    bool isCollidingPlayer = false;                  // cleared when enabled
    // Raised on a stomp with the damage and the hero's collider object, in the order the
    // listeners were added.
    std::vector<StompListener> OnStomptable;

    // The hero hit by `hit` bounces, then the stomp event is raised.
    virtual void OnPlayerStomp(const engine::RaycastHit2D& hit);

protected:
    void Awake() override;
    void OnEnable() override { isCollidingPlayer = false; }
    void Update() override;

private:
    // The ray layout, once: rays from 0.55 of the box width left of its centre to 0.55 right.
    void InitRays();
    bool IsStomp(const engine::RaycastHit2D& hit) const;
    // Casts one ray against the hero's layer; the hero's body is a trigger (it only meets
    // things by contact), so for this cast the rays see triggers.
    engine::RaycastHit2D Cast(engine::Vector2 origin) const;
    // False when no probe from here can meet anything on layerPlayer.
    bool AnyProbeMayHit(engine::Vector2 position) const;
};

}  // namespace game
