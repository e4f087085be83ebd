// The walking boss of a castle level, on the enemy base: once awake it stands facing the hero
// for a random pause, then walks towards the hero for a random time, and again; on timers of
// their own it fires bolts the way it faces and jumps. The level's castle key finishes it
// through KillBoss. One per boss level, reached through `instance`; a component of the boss's
// root object beside its body (no walker: it steers the body itself).
#pragma once

#include <string>

#include "game/enemies/BaseEnemyController.h"
#include "game/kinematics/Event.h"
#include "platform/engine/Vector.h"

namespace engine {
class Transform;
}

namespace game {

class BossController final : public BaseEnemyController {
public:
    static constexpr int kKeyDamage = 10;  // what the castle key deals

    // The boss of the loaded level, or none. The last one woken from its template wins.
    static BossController* instance;

    std::string bossBullet;                       // pooled BossBullet template path
    engine::Transform* bulletSpawnPos = nullptr;  // the muzzle; mirrored with the boss
    engine::Vector2 rangeFirerate{2.0f, 3.5f};    // seconds between shots (min, max)
    float timeOutFire = 0.0f;
    engine::Vector2 rangeTimeJump{3.0f, 5.0f};  // seconds between jumps
    float timeOutJump = 0.0f;
    engine::Vector2 rangeTimeOutMove{1.0f, 2.0f};  // seconds of a standing pause
    engine::Vector2 rangeTimeMove{1.5f, 3.0f};     // seconds of a walk
    float timeMove = 0.0f;                         // walk time left
    float timeOutMove = 0.0f;                      // pause time left
    bool isMove = false;                           // walking

    // The castle key's blow: 10 damage with no source.
    void KillBoss();
    void Fire();
    void StartMove();
    void StopMove();
    void Reset() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float RandomIn(engine::Vector2 range);
    // 1 when the hero is to the right of the boss, else -1 (also without a hero).
    int DirectionToHero() const;

    EventSubscription wall_;
};

}  // namespace game
