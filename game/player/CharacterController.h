// The hero of the game scene: its power state (small, big, big and firing), the timed size
// change on real time while the world stands still, the shield, the grace period after a
// hit or a respawn, the knockback, the lethal hit and the death fall, firing the worn
// weapon, and the hooks the finish pole, pipes and blocks use. Movement is the hero's
// kinematic body's; this component steers it and hears its landings. One per game scene, on
// the hero's root object; every reference is to a part of the hero or a pooled template.
#pragma once

#include <string>
#include <vector>

#include "game/data/GameTypes.h"
#include "game/kinematics/Event.h"
#include "platform/engine/Component.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseObjectController;
class CharacterCustome;
class CharacterPipeController;
class InputController;

class CharacterController final : public engine::Component {
public:
    static constexpr float kFallOutY = -10.0f;  // below this the hero is gone
    static constexpr float kScaleSmall = 0.5f;  // the root's scale: small, and big or firing
    static constexpr float kScaleBig = 0.8f;
    static constexpr float kResetGrace = 1.0f;  // seconds untouchable after Reset or a respawn
    static constexpr float kHurtEffectNearer = 0.5f;  // world units the hit star is drawn in front of the hero
    static constexpr float kSpecialGrace = 0.3f;
    static constexpr float kHitGrace = 0.5f;       // seconds of game time, also how long the body is off
    static constexpr float kHeadBoxHide = 0.1f;    // seconds a bumped block ignores the head box
    static constexpr float kKnockbackUp = 7.0f;    // world units/s
    static constexpr float kKnockbackSide = 0.5f;  // of the walking speed
    static constexpr float kStompBounce = 0.6f;    // of the jump speed
    static constexpr int kShieldDamage = 10;

    PlayerState currentState = PlayerState::NORMAL;
    engine::Transform* body = nullptr;  // the root: its scale is the size, its x sign the facing
    BaseObjectController* baseObjectController = nullptr;
    CharacterPipeController* characterPipeController = nullptr;  // the pipe detector, on a child
    CharacterCustome* characterCustome = nullptr;
    InputController* inputController = nullptr;
    engine::BoxCollider2D* bodyCollider = nullptr;  // layer "Player"
    engine::Collider2D* headBox = nullptr;          // layer "PlayerHead", tag "Enable" or "Disable"
    bool isGrowUp = false;
    float timeGrowUp = 1.0f;  // unscaled seconds of a size change
    float timeOutScale = 0.0f;
    float scaleSmall = kScaleSmall;
    float scaleBig = kScaleBig;
    float speedScale = 0.0f;  // scale per unscaled second during a size change
    bool isDie = false;
    bool isAutoMove = false;  // driven by the game (pole, key, pipe); never cleared here
    bool isMoveTakeDamage = false;
    bool isActiveShield = false;
    float timeShield = 10.0f;  // seconds
    float timeOutShield = 0.0f;
    bool isSaving = false;  // grace period: hits are ignored
    float timeOutSaving = 0.0f;
    engine::Animator* animator = nullptr;       // may be absent; bools "Die" and "Pole"
    engine::Animator* animatorColor = nullptr;  // may be absent; bool "Active"
    std::string effectHurt;                     // template path; empty for none
    std::vector<std::string> playerBullets;     // projectile template per weapon number
    std::string playerBullet;                   // the worn weapon's
    engine::Transform* bulletSpawnPos = nullptr;
    float timeOutBullet = 0.3f;       // least seconds between two shots
    float lastTimeFireBullet = 0.0f;  // game time of the last shot

    void Reset();
    void SetVelocity(float vx, float vy);
    void GoBig();
    void GoSpecial();
    void GoNormal();
    void HideHeadBox();
    void ActiveItemMushroom();
    void ActiveItemBullet();
    void ActiveItemShield();
    void ActiveItemLife();
    void ActiveItemCoin();
    void GoToPipe();
    void PlaySoundPipe();
    void FireBullet();
    bool CanFireBullet() const;
    void TakeDamage(engine::GameObject* objectGiveDamage);
    void OnStompEnemy();
    void KillPlayer();
    void Die();
    void Pole();
    void EndPole();
    void RespawnFromSavePoint();
    // The body's landing: ends a knockback.
    void OnCollidingBottom();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The guard of the state changes and power-ups: only a hero that is both dying and
    // driven by the game refuses them.
    bool IgnoresPowerUps() const { return isDie && isAutoMove; }
    void StartSizeChange(float targetScale);
    void UpdateSizeChange();
    void UpdateShield();
    void UpdateSaving();
    void SetScale(float size);
    float FacingSign() const;
    void SetColorActive(bool active);
    void RefreshColorActive();
    void StopSideways();
    engine::Sequence IERecoverBody();
    engine::Sequence IEHideHeadBox();
    float GameTime() const;

    EventSubscription landing_;
};

}  // namespace game
