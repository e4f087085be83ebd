/*
 * Keeps the hero's power state, size, shield and grace period, and carries a hit through to death.
 * Items and TakeDamage change the state through the Go methods, which write currentState and
 * GameData::playerState together, because Reset reads the state back from GameData. Update runs
 * the timers: the size change on unscaled time while the time scale is 0, the shield and grace
 * period on game time, so both wait while the size changes. A lethal hit only begins a fall; the
 * height check in Update calls Die, which switches the hero off, resets it and tells
 * GamePlayController.
 */
#include "game/player/CharacterController.h"

#include <cmath>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/MapLoader.h"
#include "game/player/BasePlayerBullet.h"
#include "game/player/CharacterCustome.h"
#include "game/player/InputController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

const std::string kHeadEnabledTag = "Enable";
const std::string kHeadDisabledTag = "Disable";

void SwitchCollider(engine::Collider2D* collider, bool enabled) {
    if (collider != nullptr) collider->SetEnabled(enabled);
}

}  // namespace

void CharacterController::Awake() {
    if (body == nullptr) body = &transform();
    if (baseObjectController == nullptr) baseObjectController = gameObject().GetComponent<BaseObjectController>();
    if (baseObjectController == nullptr) {
        engine::Log::Error("CharacterController on '", gameObject().name(),
                           "' has no BaseObjectController; it cannot move");
        return;
    }
    // Subscribed only when there is a mover, which is why StopSideways can use it without a null
    // check.
    landing_ = baseObjectController->OnCollidingBottom.Subscribe([this] { OnCollidingBottom(); });
}

// Runs each time the hero is switched on, so a newly equipped weapon is picked up at the next
// enabling, not in mid-life. The Reset at the end also starts a fresh grace period for a hero that
// comes back after Die.
void CharacterController::OnEnable() {
    int weapon = DataManager::CurrentWeapon();
    if (weapon != 0 && !DataManager::HasWeapon(weapon)) {
        // Only the shops equip a weapon, and only an owned one: a save that says otherwise
        // was changed outside the game.
        engine::Log::Warning("hero: saved \"CurrentWeapon\" ", weapon, " is not owned; weapon 0 is used");
        weapon = 0;
    }
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    if (weapon >= 0 && static_cast<std::size_t>(weapon) < playerBullets.size()) {
        playerBullet = playerBullets[static_cast<std::size_t>(weapon)];
    } else {
        // A save from outside the shops: the first weapon rather than none.
        engine::Log::Warning("hero: saved \"CurrentWeapon\" ", weapon, " is not one of the ", playerBullets.size(),
                             " weapons; weapon 0 is used");
        playerBullet = playerBullets.empty() ? std::string() : playerBullets.front();
    }
    Reset();
}

// Brings the hero back to a playable start in the power state held by GameData. It sets no
// position and leaves the shield and isAutoMove as they are; Die clears the shield itself before
// calling this.
void CharacterController::Reset() {
    isGrowUp = false;
    timeOutScale = 0.0f;
    isDie = false;
    SwitchCollider(bodyCollider, true);
    isSaving = true;
    timeOutSaving = kResetGrace;
    currentState = GameData::playerState;
    if (inputController != nullptr) inputController->SetMoveDirection(0);
    if (currentState == PlayerState::NORMAL) {
        if (characterCustome != nullptr) characterCustome->ChangeCustom(static_cast<int>(PlayerState::NORMAL));
        SetScale(scaleSmall);
    } else {
        SetScale(scaleBig);
        if (characterCustome != nullptr) characterCustome->ChangeCustom(static_cast<int>(currentState));
    }
    // A bump cut short by a death would otherwise leave blocks ignoring the head for good.
    if (headBox != nullptr) headBox->gameObject().SetTag(kHeadEnabledTag);
    // Comes after the scale is set, just as UpdateSizeChange calls InitPhysics after each change
    // of scale.
    if (baseObjectController != nullptr) baseObjectController->InitPhysics();
    // The colour effect stays off during this grace period although isSaving is set. When the
    // period ends, UpdateSaving sets it again from the shield.
    SetColorActive(false);
    if (animator != nullptr) animator->SetBool("Die", false);
    if (baseObjectController == nullptr) return;
    baseObjectController->SetVelocity(0.0f, 0.0f, true);
    baseObjectController->isUsingPhysics = true;
    baseObjectController->isCheckColidingBottom = true;
    baseObjectController->isCheckColidingAbove = true;
    baseObjectController->isCheckColidingHorizontal = true;
}

void CharacterController::Update() {
    if (isGrowUp) UpdateSizeChange();
    if (isActiveShield) UpdateShield();
    if (isSaving) UpdateSaving();
    // Catches a fall into a pit as well as the death fall after KillPlayer. Die does not move the
    // hero, so it must be brought back above this height before it runs again, or the next Update
    // ends it once more.
    if (transform().position().y < kFallOutY) Die();
}

// Blocks are knocked only from below, on the way up.
void CharacterController::FixedUpdate() {
    if (headBox != nullptr && baseObjectController != nullptr)
        headBox->SetEnabled(baseObjectController->vectorUp.y > 0.0f);
}

// Adds one step of scale per frame and, in the first frame after the timer has run out, sets the
// exact target, which removes any overshoot of the last step. With a speedScale of 0.3 and a frame
// of 0.02 s the scale grows by 0.006.
void CharacterController::UpdateSizeChange() {
    const float realStep = engine().time().unscaledDeltaTime();
    if (timeOutScale > 0.0f) {
        timeOutScale -= realStep;
        const float change = speedScale * realStep;
        const engine::Vector3 scale = body->localScale();
        // The x scale carries the facing as its sign, so the step is signed too: facing left, -0.5
        // goes to -0.506 while y goes from 0.5 to 0.506.
        body->SetLocalScale({scale.x + change * FacingSign(), scale.y + change, scale.z + change});
    } else {
        SetScale(currentState != PlayerState::NORMAL ? scaleBig : scaleSmall);
        const GamePlayController* gameplay = GamePlayController::instance;
        // Time starts again only if the game is not paused; otherwise the end of a size change
        // would lift the pause.
        if (gameplay == nullptr || !gameplay->isPause) engine().time().SetTimeScale(1.0f);
        timeOutScale = 0.0f;
        isGrowUp = false;
    }
    if (baseObjectController != nullptr) baseObjectController->InitPhysics();
}

void CharacterController::UpdateShield() {
    if (timeOutShield > 0.0f) {
        timeOutShield -= engine().time().deltaTime();
        return;
    }
    timeOutShield = 0.0f;
    isActiveShield = false;
    if (GamePlayController::instance != nullptr && GamePlayController::instance->mapLoader != nullptr) {
        GamePlayController::instance->mapLoader->PlayMusic();
    }
    // Must follow the clearing of isActiveShield, which the refresh reads.
    RefreshColorActive();
}

void CharacterController::UpdateSaving() {
    if (timeOutSaving > 0.0f) {
        timeOutSaving -= engine().time().deltaTime();
        return;
    }
    timeOutSaving = 0.0f;
    isSaving = false;
    RefreshColorActive();
}

// Every landing arrives here, but only the one that ends a knockback stops the hero; an ordinary
// landing keeps its sideways speed.
void CharacterController::OnCollidingBottom() {
    if (!isMoveTakeDamage) return;
    isMoveTakeDamage = false;
    StopSideways();
}

// Clears direction, sideways vector and sideways speed together and leaves the vertical movement
// alone. InitPhysics runs first if it has not yet been done, so that it cannot come later and undo
// these values.
void CharacterController::StopSideways() {
    BaseObjectController& mover = *baseObjectController;
    if (!mover.isInitPhysics) mover.InitPhysics();
    mover.direction = 0;
    mover.vectorRight.x = 0.0f;
    mover.vectorSpeed.x = mover.speed * 0.0f;
}

void CharacterController::SetVelocity(float vx, float vy) {
    if (baseObjectController != nullptr) baseObjectController->SetVelocity(vx, vy, true);
}

void CharacterController::GoBig() {
    if (IgnoresPowerUps() || currentState != PlayerState::NORMAL) return;
    // Set before the size change starts, because UpdateSizeChange picks the final scale from
    // currentState.
    currentState = PlayerState::BIG;
    GameData::playerState = PlayerState::BIG;
    StartSizeChange(scaleBig);
    if (characterCustome != nullptr) characterCustome->ChangeCustom(static_cast<int>(PlayerState::BIG));
}

// Takes a firing hero straight to small, skipping the big state, so one hit costs all power.
void CharacterController::GoNormal() {
    if (IgnoresPowerUps() || currentState == PlayerState::NORMAL) return;
    currentState = PlayerState::NORMAL;
    GameData::playerState = PlayerState::NORMAL;
    StartSizeChange(scaleSmall);
    if (characterCustome != nullptr) characterCustome->ChangeCustom(static_cast<int>(PlayerState::NORMAL));
}

// Changes no scale: ActiveItemBullet calls it only for a big hero, which already has the right
// size. A small hero sent here directly would get the firing sprites at its small size.
void CharacterController::GoSpecial() {
    if (IgnoresPowerUps()) return;
    currentState = PlayerState::SPECIAL;
    GameData::playerState = PlayerState::SPECIAL;
    if (characterCustome != nullptr) characterCustome->ChangeCustom(static_cast<int>(PlayerState::SPECIAL));
    timeOutSaving = kSpecialGrace;
    isSaving = true;
    SetColorActive(true);
    // The first shot is allowed at once.
    lastTimeFireBullet = GameTime() - timeOutBullet - 1.0f;
}

// The world stands still while the hero changes size; the change itself runs on real time.
void CharacterController::StartSizeChange(float targetScale) {
    isGrowUp = true;
    engine().time().SetTimeScale(0.0f);
    timeOutScale = timeGrowUp;
    // Scale per unscaled second, measured from the present size: 0.5 to 0.8 in 1 s gives 0.3, and
    // the way back gives -0.3. A duration of 0 gives speed 0, and the next Update jumps to the
    // target.
    speedScale = timeGrowUp > 0.0f ? (targetScale - std::fabs(body->localScale().y)) / timeGrowUp : 0.0f;
}

// Blocks are told to ignore the head through its tag, not by switching the collider off, because
// FixedUpdate sets the collider's enabled state anew at each physics step. A hero that is switched
// off starts no sequence.
void CharacterController::HideHeadBox() {
    if (headBox == nullptr || !gameObject().activeInHierarchy()) return;
    StartSequence(IEHideHeadBox());
}

engine::Sequence CharacterController::IEHideHeadBox() {
    headBox->gameObject().SetTag(kHeadDisabledTag);
    co_await engine::WaitForSeconds(kHeadBoxHide);
    headBox->gameObject().SetTag(kHeadEnabledTag);
}

void CharacterController::ActiveItemMushroom() {
    if (IgnoresPowerUps()) return;
    SoundController::Play(&SoundController::soundItem);
    if (currentState == PlayerState::NORMAL) GoBig();
}

// Climbs one step per item: small becomes big, big becomes firing. A hero that already fires only
// hears the sound.
void CharacterController::ActiveItemBullet() {
    if (IgnoresPowerUps()) return;
    SoundController::Play(&SoundController::soundItem);
    if (currentState == PlayerState::BIG) {
        GoSpecial();
    } else if (currentState == PlayerState::NORMAL) {
        GoBig();
    }
}

void CharacterController::ActiveItemShield() {
    if (IgnoresPowerUps()) return;
    SoundController::Music(&SoundController::musicShield);
    isActiveShield = true;
    // A second shield restarts the full time and does not add to it: with 4 s left, 10 s remain
    // after the pickup, not 14.
    timeOutShield = timeShield;
    SetColorActive(true);
}

void CharacterController::ActiveItemLife() {
    if (GamePlayController::instance != nullptr) GamePlayController::instance->GotLife();
    SoundController::Play(&SoundController::soundLife);
}

void CharacterController::ActiveItemCoin() {
    if (GamePlayController::instance != nullptr) GamePlayController::instance->GotCoin();
}

void CharacterController::GoToPipe() {
    if (characterPipeController != nullptr) characterPipeController->CheckPipe();
}

void CharacterController::PlaySoundPipe() { SoundController::Play(&SoundController::soundPipe); }

// Tests only the time since the last shot, as FireBullet does; the power state is checked in
// FireBullet alone. With 0.3 s between shots, a shot at 5.0 s blocks one at 5.2 s and allows one
// at 5.4 s.
bool CharacterController::CanFireBullet() const { return timeOutBullet <= GameTime() - lastTimeFireBullet; }

void CharacterController::FireBullet() {
    if ((isAutoMove && !isDie) || currentState != PlayerState::SPECIAL) return;
    if (GameTime() - lastTimeFireBullet < timeOutBullet) return;
    engine::GameObject* shot = engine().pool().Spawn(playerBullet);
    // Leaves before lastTimeFireBullet is set, so a failed spawn costs no waiting time.
    if (shot == nullptr) return;  // the pool has logged the unknown template
    if (bulletSpawnPos != nullptr) shot->transform().SetPosition(bulletSpawnPos->position());
    if (auto* bullet = shot->GetComponent<BasePlayerBullet>()) {
        bullet->Init(baseObjectController != nullptr && baseObjectController->isMoveRight ? 1 : -1);
    } else {
        engine::Log::Error("hero: projectile template \"", playerBullet, "\" has no BasePlayerBullet; it does not fly");
    }
    lastTimeFireBullet = GameTime();
    SoundController::Play(&SoundController::soundFire);
}

// The order of the checks matters: the shield comes before the grace period, so a shielded hero
// hurts its attacker even while isSaving is set. The knockback is set before the state changes,
// because KillPlayer relies on that velocity for its hop.
void CharacterController::TakeDamage(engine::GameObject* objectGiveDamage) {
    if (isDie || isAutoMove) return;
    if (isActiveShield) {
        EnemyHealth* health =
            objectGiveDamage != nullptr ? EnemyHealth::FindOnSelfOrParents(*objectGiveDamage) : nullptr;
        if (health != nullptr) health->TakeDamage(kShieldDamage, nullptr);
        return;
    }
    if (isSaving) return;

    engine::Log::Debug("GiveDamage to Player");
    SoundController::Play(&SoundController::soundTakeDamage);
    SwitchCollider(bodyCollider, false);
    StartSequence(IERecoverBody());

    // Pushed away from the source; a source at the same x (or none) pushes to the right.
    const float sourceX =
        objectGiveDamage != nullptr ? objectGiveDamage->transform().position().x : transform().position().x;
    const float away = transform().position().x - sourceX >= 0.0f ? 1.0f : -1.0f;
    if (baseObjectController != nullptr) {
        baseObjectController->SetVelocity(away * kKnockbackSide * baseObjectController->speed, kKnockbackUp, false);
        // Takes away the remaining jumps, so the knockback cannot be cut short by jumping.
        baseObjectController->numberJumpLeft = 0;
    }
    // Lets the next landing stop the sideways push, through OnCollidingBottom.
    isMoveTakeDamage = true;
    // A little nearer than the hero, so the star bursts over it rather than behind it.
    if (!effectHurt.empty()) {
        engine().pool().Spawn(effectHurt, transform().position() + engine::Vector3{0.0f, 0.0f, -kHurtEffectNearer},
                              engine::Quaternion::Identity());
    }
    if (GUIManager::instance != nullptr) GUIManager::instance->ShowHurtFlash();

    if (currentState == PlayerState::NORMAL) {
        KillPlayer();
    } else {
        GoNormal();
    }
}

// Waits in game time, so a hit that shrinks the hero keeps it untouchable for the whole size
// change and half a second more.
engine::Sequence CharacterController::IERecoverBody() {
    isSaving = true;
    timeOutSaving = kHitGrace;
    co_await engine::WaitForSeconds(kHitGrace);
    // A hero in its death fall keeps falling through everything.
    if (!isDie) SwitchCollider(bodyCollider, true);
}

void CharacterController::OnStompEnemy() {
    if (isDie || isAutoMove || baseObjectController == nullptr) return;
    baseObjectController->ForceJump(kStompBounce, false);
}

// The body keeps the knockback and gravity but stops meeting anything: the hero hops up and
// falls out of the level, where the fall-out check ends it.
void CharacterController::KillPlayer() {
    if (animator != nullptr) animator->SetBool("Die", true);
    // From here TakeDamage ignores further hits, and IERecoverBody leaves the body collider off
    // when its wait ends.
    isDie = true;
    if (baseObjectController != nullptr) baseObjectController->IgnorePhysics();
    SwitchCollider(bodyCollider, false);
}

// GameData gets the small state first, since Reset reads it. GamePlayController is told last, so
// it finds a hero that is already switched off and reset.
void CharacterController::Die() {
    GameData::playerState = PlayerState::NORMAL;
    gameObject().SetActive(false);
    isActiveShield = false;
    timeOutShield = 0.0f;
    Reset();
    SoundController::Play(&SoundController::soundDie);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->OnPlayerDie();
}

void CharacterController::Pole() {
    if (animator != nullptr) animator->SetBool("Pole", true);
}

void CharacterController::EndPole() {
    if (animator != nullptr) animator->SetBool("Pole", false);
}

// Moves the hero and renews the grace period, but keeps power state, velocity and shield.
void CharacterController::RespawnFromSavePoint() {
    timeOutSaving = kResetGrace;
    isSaving = true;
    if (baseObjectController != nullptr) transform().SetPosition(baseObjectController->savePosition);
}

void CharacterController::SetScale(float size) { body->SetLocalScale({size * FacingSign(), size, size}); }

// An x scale of 0 counts as facing right, so the sign is never 0 and SetScale cannot flatten the
// hero.
float CharacterController::FacingSign() const { return body->localScale().x < 0.0f ? -1.0f : 1.0f; }

void CharacterController::SetColorActive(bool active) {
    if (animatorColor != nullptr) animatorColor->SetBool("Active", active);
}

// Shield and grace period share one effect: if the grace period ends while the shield still runs,
// the effect stays on.
void CharacterController::RefreshColorActive() { SetColorActive(isActiveShield || isSaving); }

float CharacterController::GameTime() const { return static_cast<float>(engine().time().time()); }

}  // namespace game
