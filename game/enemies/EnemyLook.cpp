#include "game/enemies/EnemyLook.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Read every frame by every enemy's look.
const engine::AnimatorParameter kDie = engine::AnimatorParameter::Of("Die");
const engine::AnimatorParameter kSpeedX = engine::AnimatorParameter::Of("SpeedX");
const engine::AnimatorParameter kSpeedY = engine::AnimatorParameter::Of("SpeedY");

}  // namespace

void EnemyLook::Awake() {
    if (spriteRenderer == nullptr) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void EnemyLook::OnEnable() {
    frameTime_ = 0.0f;
    if (spriteRenderer == nullptr) return;
    spriteRenderer->SetEnabled(true);
    spriteRenderer->flipY = false;
    if (!frames.empty()) Show(idleSprite.empty() ? frames.front() : idleSprite);
}

void EnemyLook::Update() {
    if (spriteRenderer == nullptr) return;
    if (IsDead()) {
        ShowDead();
    } else {
        ShowAlive(gameObject().engine().time().deltaTime());
    }
}

bool EnemyLook::IsDead() const { return animator != nullptr && animator->GetBool(kDie); }

void EnemyLook::ShowDead() {
    if (hideOnDie) {
        spriteRenderer->SetEnabled(false);
        return;
    }
    if (!dieSprite.empty()) Show(dieSprite);
    spriteRenderer->flipY = flipOnDie;
}

void EnemyLook::ShowAlive(float deltaTime) {
    if (!spriteRenderer->enabled()) spriteRenderer->SetEnabled(true);
    spriteRenderer->flipY = false;
    const float speedX = animator != nullptr ? std::fabs(animator->GetFloat(kSpeedX)) : 0.0f;
    const float speedY = animator != nullptr ? std::fabs(animator->GetFloat(kSpeedY)) : 0.0f;
    if (!airSprite.empty() && speedY > kStillSpeed) {
        Show(airSprite);
        return;
    }
    if (frames.empty()) return;
    if ((!animateWhileStill && speedX <= kStillSpeed) || framesPerSecond <= 0.0f) {
        Show(idleSprite.empty() ? frames.front() : idleSprite);
        return;
    }
    const float cycle = static_cast<float>(frames.size()) / framesPerSecond;
    frameTime_ = WrapCycle(frameTime_ + deltaTime, cycle);
    const auto index = static_cast<std::size_t>(frameTime_ * framesPerSecond);
    Show(frames[index < frames.size() ? index : frames.size() - 1]);
}

float EnemyLook::WrapCycle(float time, float cycle) {
    // Every frame of every walking enemy. Within [0, cycle) the remainder is the time itself;
    // within [cycle, 2 cycle) it is time - cycle, which is exact there (the two are within a
    // factor of two), as the library's remainder is. Negative, not finite or further: ask it.
    if (time >= 0.0f && time < cycle) return time;
    if (time >= cycle && time - cycle < cycle) return time - cycle;
    return std::fmod(time, cycle);
}

void EnemyLook::Show(const std::string& sprite) {
    if (spriteRenderer->sprite() != sprite) spriteRenderer->SetSprite(sprite);
}

}  // namespace game
