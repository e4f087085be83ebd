/*
 * Assembles the level's hazards, along with their projectiles and effects, as object templates
 * made in code. Register sets up the layers and the collision table, then ties each path to a
 * builder that takes a bare root object and a tuning struct. The builders add children, boxes,
 * pictures and behaviours through the small helpers at the top, then wire the behaviours together
 * with pointers inside the same object. Templates refer to one another only by path: a cannon
 * holds the path of its ball, and a ball that of its burst.
 */
#include "game/enemies/HazardTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/enemies/BulletCannon.h"
#include "game/enemies/CannonBallLook.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/FireballChain.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/HazardAnimations.h"
#include "game/enemies/HazardLayers.h"
#include "game/enemies/SpikeBall.h"
#include "game/kinematics/AutoInvisible.h"
#include "game/kinematics/AutoRotation.h"
#include "game/kinematics/ObjectMoveLoop.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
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

// The position is in the parent's space with z at 0; left out, the child sits on the parent's
// origin.
GameObject& Child(GameObject& parent, const std::string& name, Vector2 at = {}) {
    GameObject& child = parent.engine().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return child;
}

// The layer belongs to the whole object, not to the box, so a part that needs another layer must
// be a child with its own box.
engine::BoxCollider2D& Box(GameObject& object, int layer, Vector2 size, bool trigger) {
    object.SetLayer(layer);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    // Solid level pieces never move once placed: the static index makes rays past them cheap.
    if (!trigger) box.SetStatic(true);
    return box;
}

engine::SpriteRenderer& Picture(GameObject& object, const std::string& sprite, int sortingOrder) {
    auto& picture = object.AddComponent<engine::SpriteRenderer>(sprite);
    picture.sortingOrder = sortingOrder;
    return picture;
}

// Gives the renderer a picture before any animation has run. An empty frame list yields an empty
// name, because front() on an empty vector is undefined.
std::string FirstFrame(const FramesTuning& look) { return look.frames.empty() ? std::string() : look.frames.front(); }

// A path that is already taken keeps its builder, so Register can run again, and a template
// registered earlier under the same path wins.
void RegisterOnce(engine::Engine& engine, const std::string& path, std::function<void(GameObject&)> builder) {
    if (!engine.templates().Has(path)) engine.templates().Register(path, std::move(builder));
}

}  // namespace

// The registered builders read these structs each time they run. They hold strings and vectors, so
// static initialisers in other source files must not rely on them being ready.
const CannonTuning HazardTemplates::kCannon{};
const CannonBallTuning HazardTemplates::kCannonBallTuning{};
const FireballTuning HazardTemplates::kFireball{};
const FireChainTuning HazardTemplates::kFireChain{};
const SpikeBallTuning HazardTemplates::kSpikeBallTuning{};
const EnemyTileTuning HazardTemplates::kEnemyTile{};
// A flash, then smoke: quick enough not to hide what comes next.
const EffectTuning HazardTemplates::kBurstTuning{{{"effects/burst1", "effects/burst2"}, 8.0f}, 0.25f, 45};
// Growing and breaking up at 12 frames a second.
const EffectTuning HazardTemplates::kPuffTuning{
    {{"effects/puff1", "effects/puff2", "effects/puff3"}, 12.0f}, 0.25f, 45};

void HazardTemplates::Register(engine::Engine& engine) {
    // These two calls run every time, unlike the registrations below, which skip known paths.
    HazardLayers::Define();
    HazardLayers::SetUpCollisions(engine.physics());
    // The lambdas capture nothing, since the tuning is a static member; a stored builder therefore
    // never holds a dangling reference.
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateCannon"),
                 [](GameObject& root) { BuildCannon(root, kCannon); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateFireball"),
                 [](GameObject& root) { BuildFireball(root, kFireball); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateFireChain"),
                 [](GameObject& root) { BuildFireChain(root, kFireChain); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateTileForEnemy"),
                 [](GameObject& root) { BuildEnemyTile(root, kEnemyTile); });
    RegisterOnce(engine, std::string(kCannonBall), [](GameObject& root) { BuildCannonBall(root, kCannonBallTuning); });
    RegisterOnce(engine, std::string(kSpikeBall), [](GameObject& root) { BuildSpikeBall(root, kSpikeBallTuning); });
    RegisterOnce(engine, std::string(kBurst), [](GameObject& root) { BuildEffect(root, kBurstTuning); });
    RegisterOnce(engine, std::string(kPuff), [](GameObject& root) { BuildEffect(root, kPuffTuning); });
}

// Builds three kinds of children under the range trigger: the solid block, an empty marker for the
// muzzle, and two flashes. The controller comes last because it takes pointers to them.
void HazardTemplates::BuildCannon(GameObject& root, const CannonTuning& tuning) {
    // The root's trigger is the field of fire; the block the hero stands on is a child, so
    // that its touches do not reach the cannon as "something in range".
    Box(root, HazardLayers::kCannonRange, tuning.rangeSize, true);
    Picture(root, tuning.sprite, tuning.sortingOrder);
    Box(Child(root, "Solid"), GameLayers::kGround, tuning.solidSize, false);
    GameObject& muzzle = Child(root, "BulletSpawnPos", tuning.muzzle);
    // One side value mirrors both place and picture: with flashRight at 0.28, a side of -1 puts
    // the flash at x = -0.28 and flips it to blast left.
    const auto flash = [&](const char* name, float side) -> GameObject& {
        GameObject& effect = Child(root, name, {tuning.flashRight.x * side, tuning.flashRight.y});
        effect.transform().SetLocalScale({side, 1.0f, 1.0f});  // the drawing blasts right
        Picture(effect, tuning.flashSprite, tuning.flashOrder);
        auto& blink = effect.AddComponent<AutoInvisible>();
        blink.timeOut = tuning.flashTime;
        // The flash is a fixed part of the cannon, so it is disabled for reuse, whereas the pooled
        // effects of BuildEffect despawn.
        blink.Action = ACTION_INVISIBLE::DISABLE;
        // Both flashes start switched off, so a new cannon shows no blast before it is told to.
        effect.SetActive(false);
        return effect;
    };
    auto& cannon = root.AddComponent<CannonController>();
    cannon.bulletTemplate = std::string(kCannonBall);
    cannon.bulletSpawnPos = &muzzle.transform();
    cannon.timeSpawnBullet = tuning.timeSpawnBullet;
    cannon.effectLeft = &flash("EffectLeft", -1.0f);
    cannon.effectRight = &flash("EffectRight", 1.0f);
}

// The box is a trigger, so it reports touches without blocking anything. The ball gets the box and
// two separate layer masks, ground and player, for its ray work.
void HazardTemplates::BuildCannonBall(GameObject& root, const CannonBallTuning& tuning) {
    auto& box = Box(root, HazardLayers::kHazard, tuning.boxSize, true);
    root.AddComponent<GiveDamageToPlayer>();
    auto& ball = root.AddComponent<BulletCannon>();
    ball.gravity = tuning.gravity;
    ball.speed = tuning.speed;
    ball.boxCollider = &box;
    ball.effectDestroy = std::string(kBurst);
    ball.numberRayHorizontal = tuning.numberRayHorizontal;
    ball.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    ball.numberRayStomptable = tuning.numberRayStomptable;
    ball.layerPlayer = engine::LayerMask::Of(GameLayers::kPlayer);
    // Takes pointers to the ball and the picture on this same object, so all three share one
    // lifetime.
    auto& look = root.AddComponent<CannonBallLook>();
    look.ball = &ball;
    look.picture = &Picture(root, tuning.sprite, tuning.sortingOrder);
}

// The box and the damage stay on the root while the picture hangs on a child, so the drawing can
// turn to the flight angle without turning the box.
void HazardTemplates::BuildFireball(GameObject& root, const FireballTuning& tuning) {
    // The trigger on the root: the activation zone wakes the jumper through it.
    Box(root, HazardLayers::kHazard, {tuning.boxSide, tuning.boxSide}, true);
    root.AddComponent<GiveDamageToPlayer>();
    GameObject& body = Child(root, "Body");
    Picture(body, FirstFrame(tuning.look), tuning.sortingOrder);
    // The flicker starts when the jumper wakes and switches it on.
    auto& animator = root.AddComponent<engine::Animator>();
    // The clip finds the picture by the child's name, so "Body" here must match the name given to
    // the child above.
    animator.SetController(HazardAnimations::Loop("Fireball", tuning.look, "Body"));
    animator.SetEnabled(false);
    auto& jumper = root.AddComponent<ObjectMoveLoop>();
    jumper.gravity = tuning.gravity;
    jumper.startSpeed = tuning.startSpeed;
    jumper.timeDelay = tuning.timeDelay;
    jumper.delayStart = tuning.delayStart;
    jumper.body = &body.transform();
    jumper.offsetAngle = tuning.offsetAngle;
    jumper.animator = &animator;
    jumper.PlaySoundOnStart = tuning.playSoundOnStart;
}

// Only the chain child turns. The base keeps its solid box, which Box marks static and which
// therefore must not move.
void HazardTemplates::BuildFireChain(GameObject& root, const FireChainTuning& tuning) {
    Box(root, GameLayers::kGround, tuning.baseSize, false);
    Picture(root, tuning.baseSprite, tuning.baseOrder);
    GameObject& chain = Child(root, "Chain");
    // This box shares the hazard layer but has no GiveDamageToPlayer, so it does not hurt by
    // itself; the links do.
    Box(chain, HazardLayers::kHazard, {tuning.wakeBoxSide, tuning.wakeBoxSide}, true);
    // The turn first, so the fireballs are set upright after it in the same frame.
    chain.AddComponent<AutoRotation>().speedRotate = tuning.speedRotate;
    auto& fireballs = chain.AddComponent<FireballChain>();
    fireballs.offset = tuning.offset;
    // Links are children of the chain, so its rotation carries them round. With a spacing of 0.28,
    // Link0 sits on the axle and Link5 at 1.4. A count of 0 leaves a bare base.
    for (int i = 0; i < tuning.links; ++i) {
        GameObject& link = Child(chain, "Link" + std::to_string(i), {tuning.linkSpacing * static_cast<float>(i), 0.0f});
        Box(link, HazardLayers::kHazard, {tuning.linkBoxSide, tuning.linkBoxSide}, true);
        link.AddComponent<GiveDamageToPlayer>();
        Picture(link, tuning.linkSprite, tuning.linkOrder);
        // Every link must be listed here, or it would tilt with the bar instead of being kept
        // upright.
        fireballs.child.push_back(&link.transform());
    }
}

// Uses its own layer instead of kHazard, so its collision rows can differ from those of the other
// hazards. The enemy it hatches into is a path that Register does not provide.
void HazardTemplates::BuildSpikeBall(GameObject& root, const SpikeBallTuning& tuning) {
    Box(root, HazardLayers::kSpikeBall, {tuning.boxSide, tuning.boxSide}, true);
    root.AddComponent<GiveDamageToPlayer>();
    auto& ball = root.AddComponent<SpikeBall>();
    ball.effectDisappear = std::string(kPuff);
    ball.enemyTemplate = tuning.enemyTemplate;
    ball.gravity = tuning.gravity;
    Picture(root, tuning.sprite, tuning.sortingOrder);
}

// The box is solid, not a trigger, so only the layer's collision rows let others through; on
// another layer it could become an unseen wall.
void HazardTemplates::BuildEnemyTile(GameObject& root, const EnemyTileTuning& tuning) {
    // Nothing to see: in play it is only a wall in the enemies' probes.
    Box(root, HazardLayers::kEnemyTile, tuning.size, false);
}

// The lifetime runs apart from the animation, so timeOut must match the frames: the burst's 2
// frames at 8 a second and the puff's 3 at 12 both last 0.25 s. A shorter timeOut would cut the
// animation off.
void HazardTemplates::BuildEffect(GameObject& root, const EffectTuning& tuning) {
    Picture(root, FirstFrame(tuning.look), tuning.sortingOrder);
    // Each instance has its own controller: a few keys, built once per pooled instance.
    root.AddComponent<engine::Animator>().SetController(HazardAnimations::Once(root.name(), tuning.look, ""));
    auto& lifetime = root.AddComponent<AutoInvisible>();
    lifetime.timeOut = tuning.timeOut;
    lifetime.Action = ACTION_INVISIBLE::DESPAWN;
}

}  // namespace game
