// The shell a stomped tortoise leaves behind. At rest it only falls under its body's pull;
// the hero's touch kicks it away from the hero, and after 0.3 s of sliding it hurts the hero
// too. A sliding shell bounces off walls, knocks out every enemy (layer "Monster") it meets
// and slides on; stomping it stops it. Spawned from the object pool and returned to it when
// it falls out of the map or the view leaves it behind. A component of the shell's root.
#pragma once

#include "game/kinematics/Event.h"
#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseObjectController;
class StomptableObject;

class TurtleShield final : public engine::Component {
public:
    static constexpr float kKickGrace = 0.3f;  // seconds of game time before a kicked shell hurts

    StomptableObject* stomptableObject = nullptr;  // its own stomp detector
    BaseObjectController* baseObjectController = nullptr;
    float speedMove = 0.0f;                    // sliding speed, world units/s
    engine::Collider2D* collider2D = nullptr;  // its trigger
    bool isMoving = false;                     // sliding
    bool isActive = false;                     // may hurt the hero

    // Back to a shell at rest.
    void Reset();

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }

private:
    void OnStomped();
    void OnContact(engine::Collider2D& other);
    void OnHeroContact(engine::Collider2D& hero);
    void Kick(const engine::Collider2D& hero);
    engine::Sequence IEActivate();

    EventSubscription wallSubscription_;
};

}  // namespace game
