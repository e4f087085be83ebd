// The life of an enemy of the level (asleep, active, dying, gone) and the wiring between its
// parts: it wakes at the first touch of the activation zone (layer "ActiveMonster"), passes
// stomps on to its hit points, and on death leaps off and falls through the floor. Enemies
// the view has left behind or that fell out of the map are switched off for good, never
// pooled. Kinds derive from it (path followers, plants, tortoises, bosses) and keep the order
// of the virtual operations: the creation hook, Active, the per-frame hook, Reset, Die.
// A component of the enemy's root object; every part it points at sits on that object or
// below it, and any of them may be absent.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseEnemyMove;
class BaseObjectController;
class EnemyHealth;
class StomptableObject;

class BaseEnemyController : public engine::Component {
public:
    EnemyHealth* healthController = nullptr;  // none: the enemy cannot be hurt
    BaseObjectController* baseObjectController = nullptr;
    BaseEnemyMove* baseEnemyMove = nullptr;
    StomptableObject* stomptableObject = nullptr;
    engine::Animator* animator = nullptr;      // bool "Die"
    bool isActive = false;                     // awake and alive
    bool isDie = false;                        // dying
    engine::Vector2 forceDie{1.0f, 5.0f};      // death velocity, world units/s
    engine::Collider2D* collider2D = nullptr;  // the contact collider, off while dying

    // Passes damage to the hit points, only while awake and alive. Stomps arrive here.
    void GotDamage(int damage, engine::GameObject* objectGiveDamage);

protected:
    // The creation hook: listens to the stomp detector and to the death of the hit points.
    void Awake() override;

public:
    // Wakes the enemy.
    virtual void Active();

protected:
    // The per-frame hook: the fall-out and left-behind ends.
    void Update() override;

public:
    // Back to an enemy that moves, can be stomped and touched.
    virtual void Reset();
    // Bound to the death of the hit points, with whatever dealt the last damage (may be
    // none); ignored unless the enemy is awake and alive.
    virtual void Die(engine::GameObject* objectGiveDamage);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { WakeOnZone(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { WakeOnZone(other); }

private:
    void WakeOnZone(const engine::Collider2D& other);
    // Fallen below the map: its parts are stopped and the object switched off.
    void FallOut();
};

}  // namespace game
