// The flying dragon boss: once the activation zone (layer "ActiveMonster") touches it, it
// patrols back and forth in legs of `timeMoveNormalDefault` seconds, races ahead when the
// hero gets more than `distanceMoveFast` past it (until it is 2 units ahead again), and every
// `fireRate` seconds drops a spike ball, holding it up for the last second before. When its
// hit points run out it falls from rest and is switched off below the map. A component of
// the dragon's root object; the held ball's picture (`spikeBallPos`) is a child of it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;
class EnemyHealth;

class DragonController final : public engine::Component {
public:
    static constexpr float kRaceLead = 2.0f;  // world units ahead of the hero where a race ends
    static constexpr float kHoldTime = 1.0f;  // seconds before a drop that the ball is held up
    static constexpr float kFallOutY = -10.0f;

    EnemyHealth* healthController = nullptr;
    CharacterController* characterController = nullptr;  // the hero, looked up on first use
    float fireRate = 4.0f;                               // seconds between drops
    float timeDelay = 0.0f;                              // seconds to the next drop
    engine::Transform* spikeBallPos = nullptr;           // the held ball; the dropped one starts here
    std::string spikeBall;                               // pooled SpikeBall template path
    engine::Animator* animator = nullptr;                // triggers "Hold", "Drop", "Die"; may be absent
    float distanceMoveFast = 3.0f;                       // world units the hero may get ahead before a race
    float distanceStopMoveFast = 2.0f;                   // kept for the template's use; races end at kRaceLead
    float timeMoveNormalDefault = 2.0f;                  // seconds of one patrol leg
    float timeMoveNormal = 0.0f;
    engine::Vector3 speedMoveNormal{1.5f, 0.0f, 0.0f};  // world units/s, for direction 1
    engine::Vector3 speedMoveFast{6.0f, 0.0f, 0.0f};    // world units/s
    bool isDie = false;
    bool isActive = false;
    bool isSpawnMonster = false;  // the ball is held for the coming drop
    bool isMoveFast = false;      // racing
    bool isAttack = false;        // stops the movement while set; nothing sets it
    int direction = 1;            // patrol direction
    engine::Vector3 scaleLeft{-1.0f, 1.0f, 1.0f};
    engine::Vector3 scaleRight{1.0f, 1.0f, 1.0f};
    engine::Vector3 vectorDie;  // world units/s while falling dead
    float gravity = -10.0f;     // world units/s², while falling dead

    void Active();
    // Bound to the hit points' death; every further lethal hit starts the fall again from rest.
    void Die(engine::GameObject* objectGiveDamage);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { WakeOnZone(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { WakeOnZone(other); }

private:
    void WakeOnZone(const engine::Collider2D& other);
    void FaceDirection();
    void FallDead(float deltaTime);
    void Move(float deltaTime);
    void UpdateDrop(float deltaTime);
    void Drop();
    void ShowHeldBall(bool shown);
    void Trigger(const char* name);
};

}  // namespace game
