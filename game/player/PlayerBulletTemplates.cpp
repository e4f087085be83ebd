/*
 * Assembles the hero's projectiles and their end bursts from the tuning structs and registers each
 * under a path. Register sets up layers and collisions first, then pairs each weapon path with the
 * builder at the same index, and each burst path with BuildEffect. A builder receives a root
 * object and adds the components, child objects and pointers between them that the template needs.
 * The tuning constants are read when a builder runs, not copied at registration.
 */
#include "game/player/PlayerBulletTemplates.h"

#include <array>
#include <functional>
#include <string>

#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "game/player/BulletBallController.h"
#include "game/player/BulletEffect.h"
#include "game/player/GiveDamageToEnemy.h"
#include "game/player/PlayerBoomerang.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerBulletFire.h"
#include "game/player/PlayerBulletTuning.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;

engine::BoxCollider2D& Trigger(GameObject& object, engine::Vector2 size) {
    // The layer goes on the object that carries the box, which for the piercing shot is the blade
    // child and not the root.
    object.SetLayer(GameLayers::kPlayerBullet);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    return box;
}

// The drawing, on a child of its own so that it can spin without turning the trigger.
Transform& Picture(GameObject& root, const char* sprite) {
    GameObject& picture = root.engine().CreateObject("picture", &root.transform());
    picture.AddComponent<engine::SpriteRenderer>(sprite).sortingOrder = tuning::kProjectileOrder;
    return picture.transform();
}

// The component sits on the root but turns only the picture it is pointed at, so the root's own
// rotation is left alone.
void Spinner(GameObject& root, Transform& picture, engine::Vector3 speedRotate) {
    auto& spinner = root.AddComponent<BulletBallController>();
    spinner.body = &picture;
    spinner.speedRotate = speedRotate;
}

void BuildBall(GameObject& root, const BallTuning& tuning) {
    // The inset comes off both sides: the fireball's 0.28 box with an inset of 0.04 gives a
    // trigger 0.20 wide.
    const float hitSide = tuning.size - 2.0f * tuning.hitInset;
    Trigger(root, {hitSide, hitSide});
    // The box the body probes from: switched off, it is only a size and never touches anything.
    auto& probeBox = root.AddComponent<engine::BoxCollider2D>();
    probeBox.SetSize({tuning.size, tuning.size});
    probeBox.SetEnabled(false);
    auto& body = root.AddComponent<BaseObjectController>();
    body.boxCollider2D = &probeBox;
    body.speed = tuning.rollSpeed;
    body.jumpSpeed = tuning.hopSpeed;
    body.gravity = tuning.gravity;
    // One jump per landing is enough, since PlayerBullet starts the next hop from the landing
    // event.
    body.numberJump = 1;
    // Only the ground layer is in the mask; contacts with enemies are left to the trigger box.
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = true;  // the drawing faces right, like every projectile's
    auto& bullet = root.AddComponent<PlayerBullet>();
    // PlayerBullet::Awake subscribes to this body's wall and landing events and returns early when
    // the pointer is null, so it has to be set before Awake runs.
    bullet.baseObjectController = &body;
    // A unit the body turns into its direction; the body's own speed is the pace.
    bullet.speed = 1.0f;
    bullet.timeLife = tuning.timeLife;
    bullet.effectDestroy = tuning.effect;
    Spinner(root, Picture(root, tuning.sprite), tuning.speedRotate);
}

// No kinematic body and no spinner: the bullet moves itself, and the picture keeps the angle it
// was drawn at. Range is speed times life, so the ice shard covers 8 x 2 = 16 units.
void BuildStraight(GameObject& root, const StraightTuning& tuning) {
    Trigger(root, tuning.size);
    auto& bullet = root.AddComponent<PlayerBulletFire>();
    bullet.speed = tuning.speed;
    bullet.timeLife = tuning.timeLife;
    bullet.effectDestroy = tuning.effect;
    Picture(root, tuning.sprite);
}

void BuildBoomerang(GameObject& root, const BoomerangTuning& tuning) {
    Trigger(root, {tuning.size, tuning.size});
    auto& bullet = root.AddComponent<PlayerBoomerang>();
    bullet.speed = tuning.speed;
    bullet.timeLife = tuning.timeLife;
    bullet.effectDestroy = tuning.effect;
    // The boomerang spins its picture itself through this pointer, which is why no Spinner is
    // added here.
    bullet.body = &Picture(root, tuning.sprite);
    bullet.speedRotate = tuning.speedRotate;
}

// The flight has no trigger of its own, so nothing stops it; the blade on a child does the
// hurting, once per enemy.
void BuildPiercing(GameObject& root, const PiercingTuning& tuning) {
    auto& bullet = root.AddComponent<PlayerBulletFire>();
    bullet.speed = tuning.speed;
    bullet.timeLife = tuning.timeLife;
    bullet.effectDestroy = tuning.effect;
    // As a child of the root, the blade travels with the flight that PlayerBulletFire gives the
    // root.
    GameObject& blade = root.engine().CreateObject("blade", &root.transform());
    Trigger(blade, {tuning.bladeSize, tuning.bladeSize});
    blade.AddComponent<GiveDamageToEnemy>();
    Spinner(root, Picture(root, tuning.sprite), tuning.speedRotate);
}

void BuildEffect(GameObject& root, const BurstTuning& tuning) {
    // A burst has no trigger to keep still, so the renderer sits on the root itself instead of on
    // a child.
    auto& picture = root.AddComponent<engine::SpriteRenderer>(tuning.sprite);
    // Before `::` the compiler looks up only namespaces, types and templates, so this finds the
    // namespace even though the parameter has the same name.
    picture.sortingOrder = tuning::kEffectOrder;
    auto& effect = root.AddComponent<BulletEffect>();
    effect.picture = &picture;
    effect.duration = tuning.duration;
    effect.startScale = tuning.startScale;
    effect.endScale = tuning.endScale;
    effect.spinDegrees = tuning.spinDegrees;
    effect.realTime = tuning.realTime;
}

using Builder = std::function<void(GameObject&)>;

// In weapon-id order, as the shop sells them.
std::array<Builder, PlayerBulletTemplates::kWeaponCount> WeaponBuilders() {
    // The position in this list is the weapon id. A missing entry would still compile and leave an
    // empty std::function at the end, so kWeaponCount and this list must change together.
    return {
        [](GameObject& root) { BuildBall(root, tuning::kFireball); },
        [](GameObject& root) { BuildStraight(root, tuning::kFlameDart); },
        [](GameObject& root) { BuildBoomerang(root, tuning::kBoomerang); },
        [](GameObject& root) { BuildBall(root, tuning::kHeavyBall); },
        [](GameObject& root) { BuildPiercing(root, tuning::kStar); },
        [](GameObject& root) { BuildStraight(root, tuning::kIceShard); },
    };
}

}  // namespace

std::string PlayerBulletTemplates::PathOf(int weapon) {
    // Both ends are checked: -1 and 6 are each logged and give "Player/Weapon0".
    if (weapon < 0 || weapon >= kWeaponCount) {
        engine::Log::Error("player projectiles: no weapon ", weapon, " (there are 0 to ", kWeaponCount - 1,
                           "); weapon 0 is fired instead");
        weapon = 0;
    }
    return kWeaponPrefix + std::to_string(weapon);
}

void PlayerBulletTemplates::Register(engine::Engine& engine) {
    GameLayers::Define();
    GameLayers::SetUpPlayerBulletCollisions(engine.physics());
    engine::Templates& templates = engine.templates();
    const auto builders = WeaponBuilders();
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        const std::string path = PathOf(weapon);
        // A path that is already taken keeps its template, so a second Register on the same engine
        // adds no duplicates, and a template registered beforehand wins.
        if (!templates.Has(path)) templates.Register(path, builders[static_cast<std::size_t>(weapon)]);
    }
    // The pointers refer to namespace-scope constants, which live as long as the program, so the
    // stored builders can keep them after this array is gone.
    const std::pair<const char*, const BurstTuning*> effects[] = {
        {kEffectFire, &tuning::kFireBurst},
        {kEffectSmoke, &tuning::kSmokeBurst},
        {kEffectSpark, &tuning::kSparkBurst},
        {kEffectIce, &tuning::kIceBurst},
        {kEffectHurt, &tuning::kHurtBurst},
    };
    for (const auto& [path, effect] : effects) {
        // The init capture copies the pointer into the builder, which therefore doesn't depend on
        // the loop's binding.
        if (!templates.Has(path)) templates.Register(path, [burst = effect](GameObject& root) { BuildEffect(root, *burst); });
    }
}

}  // namespace game
