/*
 * Builds the dragon, the walking boss and the boss's bolt out of engine components, from tuning
 * structs. Register hands the engine one builder per template path; a builder later receives a
 * root object, adds boxes, pictures and animators, then wires pointers between those parts into
 * the controller. The boss's tuning is put together only when its builder runs, from the shared
 * defaults and the row of the world being played. Parts are created before the components that
 * point at them, so a new part has to be added above its user.
 */
#include "game/enemies/BossTemplates.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "game/data/GameData.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/BossController.h"
#include "game/enemies/DragonController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/HazardAnimations.h"
#include "game/enemies/HazardLayers.h"
#include "game/enemies/HazardTemplates.h"
#include "game/enemies/StomptableObject.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/level/WorldThemes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Names the child that carries the boss's sprite and is also passed to the boss's animation
// builder, so both must go on using the same constant.
constexpr const char* kPicture = "Picture";

// `at` is relative to the parent, not to the world; without it the child sits on the parent's
// origin.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 at = {}) {
    GameObject& child = parent.engine().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return child;
}

// An enemy's box: a trigger, so that bodies and rays pass through it and only contacts meet it.
engine::BoxCollider2D& Trigger(GameObject& object, int layer, Vector2 size) {
    object.SetLayer(layer);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    return box;
}

engine::SpriteRenderer& Picture(GameObject& object, const std::string& sprite, int sortingOrder) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>(sprite);
    picture.sortingOrder = sortingOrder;
    return picture;
}

// Takes the animator by reference and keeps its address, so the animator has to be added to the
// object first.
EnemyHealth& Health(GameObject& root, int numberHealth, engine::Animator& animator) {
    auto& health = root.AddComponent<EnemyHealth>();
    health.numberHealth = numberHealth;
    health.animator = &animator;
    return health;
}

// World 2's brute takes seven blows instead of five and fires every 1.4 to 2.4 s instead of
// 2 to 3.5 s: still a gap of more than a second between two shots to jump the first, and
// still within the castle key's 10.
constexpr std::array kBossWorlds = {
    BossWorldTuning{2, 7, {1.4f, 2.4f}},
};

// A path that already has a template keeps it, and `builder` is dropped. This lets Register run
// again on the same engine without replacing anything.
void RegisterOnce(engine::Engine& engine, const std::string& path, std::function<void(GameObject&)> builder) {
    if (!engine.templates().Has(path)) engine.templates().Register(path, std::move(builder));
}

}  // namespace

const DragonTuning BossTemplates::kDragon{};
const BossTuning BossTemplates::kBoss{};
const BossBulletTuning BossTemplates::kBossBoltTuning{};

void BossTemplates::Register(engine::Engine& engine) {
    HazardTemplates::Register(engine);
    // The dragon, like the bolt below, uses one fixed tuning for every world; only the boss's is
    // chosen when it is built.
    RegisterOnce(engine, CatalogueTemplates::PathOf("dragon"), [](GameObject& root) { BuildDragon(root, kDragon); });
    // PlayedWorld is called inside the lambda, so GameData::world is read when the builder runs.
    // Reading it out here would freeze the boss to the world that was set at registration.
    RegisterOnce(engine, CatalogueTemplates::PathOf("boss"),
                 [](GameObject& root) { BuildBoss(root, BossFor(PlayedWorld())); });
    RegisterOnce(engine, std::string(kBossBolt), [](GameObject& root) { BuildBossBullet(root, kBossBoltTuning); });
}

std::span<const BossWorldTuning> BossTemplates::WorldTable() { return kBossWorlds; }

// Starts from a copy of kBoss and overwrites two fields: world 2 gets 7 hit points and shots every
// 1.4 to 2.4 s, while world 3 has no row and keeps the defaults. A field added to the table has to
// be copied here too.
BossTuning BossTemplates::BossFor(int world) {
    BossTuning tuning = kBoss;
    for (const BossWorldTuning& row : kBossWorlds) {
        if (row.world != world) continue;
        tuning.numberHealth = row.numberHealth;
        tuning.rangeFirerate = row.rangeFirerate;
    }
    return tuning;
}

// An id from which WorldOf gets no number counts as world 1, which has no row in the table and so
// gets the default boss.
int BossTemplates::PlayedWorld() { return WorldThemes::WorldOf(GameData::world).value_or(1); }

void BossTemplates::BuildDragon(GameObject& root, const DragonTuning& tuning) {
    // The root stands at the body's centre, the drawing's pivot.
    Trigger(root, GameLayers::kMonster, tuning.boxSize);
    // front() on an empty list is undefined, so a look without frames falls back to an empty
    // sprite name.
    Picture(root, tuning.idle.frames.empty() ? std::string() : tuning.idle.frames.front(), tuning.sortingOrder);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(HazardAnimations::Dragon(tuning, ""));
    // The name comes from HazardAnimations, which also makes the dragon's clips, so that the "Die"
    // clip can find this child and switch it off.
    GameObject& contact = Child(root, HazardAnimations::kDragonContact);
    // Same size as the root's box but on another layer: the root's box is there to be hit, this
    // one to hurt, and either can be switched off without the other.
    Trigger(contact, HazardLayers::kHazard, tuning.boxSize);
    contact.AddComponent<GiveDamageToPlayer>();
    GameObject& held = Child(root, "SpikeBallPos", tuning.spikeBallPos);
    Picture(held, tuning.spikeSprite, tuning.spikeOrder);
    held.SetActive(false);  // shown while the ball is held
    auto& health = Health(root, tuning.numberHealth, animator);
    auto& dragon = root.AddComponent<DragonController>();
    dragon.healthController = &health;
    dragon.fireRate = tuning.fireRate;
    // The dragon gets the child's transform, so the held ball's place follows the root.
    dragon.spikeBallPos = &held.transform();
    dragon.spikeBall = std::string(HazardTemplates::kSpikeBall);
    dragon.animator = &animator;
    dragon.distanceMoveFast = tuning.distanceMoveFast;
    dragon.distanceStopMoveFast = tuning.distanceStopMoveFast;
    dragon.timeMoveNormalDefault = tuning.timeMoveNormalDefault;
    dragon.speedMoveNormal = tuning.speedMoveNormal;
    dragon.speedMoveFast = tuning.speedMoveFast;
    dragon.gravity = tuning.gravity;
}

void BossTemplates::BuildBoss(GameObject& root, const BossTuning& tuning) {
    // The root stands at the box's centre; the drawing's pivot is at its feet, the box's bottom.
    const float feet = -tuning.boxSize.y * 0.5f;
    auto& box = Trigger(root, GameLayers::kMonster, tuning.boxSize);
    root.AddComponent<GiveDamageToPlayer>();
    GameObject& picture = Child(root, kPicture, {0.0f, feet});
    Picture(picture, tuning.standSprite, tuning.sortingOrder);
    // The tuning measures the muzzle from the feet, so `feet` is added to bring it to the root's
    // origin: with feet at -1, a muzzle 1.5 above them sits at 0.5.
    GameObject& muzzle = Child(root, "BulletSpawnPos", {tuning.muzzleFromFeet.x, feet + tuning.muzzleFromFeet.y});
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(HazardAnimations::Boss(tuning, kPicture));
    auto& health = Health(root, tuning.numberHealth, animator);

    // Asleep: the controller switches the body and the stomp rays on when the boss wakes.
    auto& body = root.AddComponent<BaseObjectController>();
    // The body, the stomp rays and the controller all share this one box, so resizing it changes
    // movement, stomping and contact together.
    body.boxCollider2D = &box;
    body.animator = &animator;
    body.gravity = tuning.gravity;
    body.speed = tuning.speed;
    body.jumpSpeed = tuning.jumpSpeed;
    body.numberRayHorizontal = tuning.numberRayHorizontal;
    body.numberRayVertical = tuning.numberRayVertical;
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = false;  // the drawing faces left
    body.SetEnabled(false);
    // Stays null for a boss that cannot be stomped; the controller accepts a missing part.
    StomptableObject* stomp = nullptr;
    if (tuning.stompable) {
        stomp = &root.AddComponent<StomptableObject>();
        stomp->layerPlayer = engine::LayerMask::Of(GameLayers::kPlayer);
        stomp->numberRay = tuning.numberRayStomp;
        stomp->boxCollider2D = &box;
        stomp->damageStomptable = tuning.damageStomptable;
        stomp->SetEnabled(false);
    }

    auto& boss = root.AddComponent<BossController>();
    boss.healthController = &health;
    // baseEnemyMove is left null on purpose: the boss controller steers this body itself, and a
    // walker would set its speed and heading too.
    boss.baseObjectController = &body;
    boss.stomptableObject = stomp;
    boss.animator = &animator;
    boss.forceDie = tuning.forceDie;
    boss.collider2D = &box;
    boss.bossBullet = std::string(kBossBolt);
    boss.bulletSpawnPos = &muzzle.transform();
    boss.rangeFirerate = tuning.rangeFirerate;
    boss.rangeTimeJump = tuning.rangeTimeJump;
    boss.rangeTimeOutMove = tuning.rangeTimeOutMove;
    boss.rangeTimeMove = tuning.rangeTimeMove;
}

void BossTemplates::BuildBossBullet(GameObject& root, const BossBulletTuning& tuning) {
    auto& box = Trigger(root, HazardLayers::kHazard, tuning.boxSize);
    auto& bolt = root.AddComponent<BossBullet>();
    // The bolt lays out its wall rays from this box, so its size decides both what the bolt
    // touches and where it meets walls.
    bolt.boxCollider = &box;
    bolt.effectDestroy = std::string(HazardTemplates::kBurst);
    bolt.speed = tuning.speed;
    bolt.numberRayHorizontal = tuning.numberRayHorizontal;
    bolt.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    Picture(root, tuning.look.frames.empty() ? std::string() : tuning.look.frames.front(), tuning.sortingOrder);
    root.AddComponent<engine::Animator>().SetController(HazardAnimations::Loop("BossBolt", tuning.look, ""));
}

}  // namespace game
