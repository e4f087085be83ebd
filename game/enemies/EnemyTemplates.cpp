#include "game/enemies/EnemyTemplates.h"

#include <functional>
#include <utility>
#include <vector>

#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/BaseEnemyMove.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyLook.h"
#include "game/enemies/EnemyMoveOnPath.h"
#include "game/enemies/EnemyPlant.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/HazardLayers.h"
#include "game/enemies/StomptableObject.h"
#include "game/enemies/TurtleShield.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/ObjectMoveLoop.h"
#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

EnemyLookTuning Frames(std::vector<std::string> frames, float framesPerSecond, bool animateWhileStill) {
    EnemyLookTuning look;
    look.frames = std::move(frames);
    look.framesPerSecond = framesPerSecond;
    look.animateWhileStill = animateWhileStill;
    return look;
}

EnemyLookTuning Walk(const std::string& name) {
    return Frames({"enemies/" + name + "/walk1", "enemies/" + name + "/walk2"}, EnemyLookTuning{}.framesPerSecond,
                  false);
}

WalkerTuning Tortoise(const std::string& name) {
    WalkerTuning tuning;
    // World units: the shell of the drawing spans 0.51 from 0.19 behind the pivot, the head
    // reaches 0.31 ahead of it.
    tuning.boxSize = {0.50f, 0.48f};
    tuning.boxOffsetX = 0.05f;
    tuning.look = Walk(name);
    tuning.look.flipOnDie = true;
    return tuning;
}

ShellTuning Shell(const std::string& name) {
    ShellTuning tuning;
    const std::string shell = "enemies/" + name + "/shell";
    // Round and round: the resting picture between the two spin pictures.
    tuning.look = Frames({shell, shell + "_spin1", shell, shell + "_spin2"}, 16.0f, false);
    tuning.look.idleSprite = shell;
    return tuning;
}

GameObject& Child(GameObject& parent, const char* name, Vector2 at) {
    GameObject& child = parent.engine().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return child;
}

// The contact box on "Monster": a trigger, so that rays and bodies pass through enemies and
// only contacts meet them.
engine::BoxCollider2D& ContactBox(GameObject& root, Vector2 size, Vector2 offset = {}) {
    root.SetLayer(GameLayers::kMonster);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    box.SetOffset(offset);
    return box;
}

EnemyHealth& Health(GameObject& root, int numberHealth, engine::Animator& animator) {
    auto& health = root.AddComponent<EnemyHealth>();
    health.numberHealth = numberHealth;
    health.animator = &animator;
    return health;
}

// Asleep: switched on by the controller when the enemy wakes (shells are never asleep).
BaseObjectController& Body(GameObject& root, engine::BoxCollider2D& box, engine::Animator& animator, float gravity,
                           bool asleep) {
    auto& body = root.AddComponent<BaseObjectController>();
    body.boxCollider2D = &box;
    body.animator = &animator;
    body.gravity = gravity;
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = false;  // the drawings face left
    if (asleep) body.SetEnabled(false);
    return body;
}

StomptableObject* Stomp(GameObject& root, engine::BoxCollider2D& box, const StompTuning& tuning, bool asleep) {
    if (!tuning.stompable) return nullptr;
    auto& stomp = root.AddComponent<StomptableObject>();
    stomp.layerPlayer = engine::LayerMask::Of(GameLayers::kPlayer);
    stomp.numberRay = tuning.numberRay;
    stomp.boxCollider2D = &box;
    stomp.damageStomptable = tuning.damageStomptable;
    if (asleep) stomp.SetEnabled(false);
    return &stomp;
}

// A drawing on a child object whose position is the sprite's pivot.
engine::SpriteRenderer& Look(GameObject& parent, const char* name, Vector2 pivot, engine::Animator& animator,
                             const EnemyLookTuning& tuning) {
    GameObject& object = Child(parent, name, pivot);
    auto& sprite =
        object.AddComponent<engine::SpriteRenderer>(tuning.frames.empty() ? std::string() : tuning.frames.front());
    auto& look = object.AddComponent<EnemyLook>();
    look.animator = &animator;
    look.spriteRenderer = &sprite;
    look.frames = tuning.frames;
    look.framesPerSecond = tuning.framesPerSecond;
    look.animateWhileStill = tuning.animateWhileStill;
    look.idleSprite = tuning.idleSprite;
    look.airSprite = tuning.airSprite;
    look.dieSprite = tuning.dieSprite;
    look.flipOnDie = tuning.flipOnDie;
    look.hideOnDie = tuning.hideOnDie;
    return sprite;
}

void Wire(BaseEnemyController& controller, EnemyHealth& health, BaseObjectController* body, BaseEnemyMove* walk,
          StomptableObject* stomp, engine::Animator& animator, engine::BoxCollider2D& box, Vector2 forceDie) {
    controller.healthController = &health;
    controller.baseObjectController = body;
    controller.baseEnemyMove = walk;
    controller.stomptableObject = stomp;
    controller.animator = &animator;
    controller.forceDie = forceDie;
    controller.collider2D = &box;
}

void RegisterOnce(engine::Engine& engine, const std::string& path, std::function<void(GameObject&)> builder) {
    if (!engine.templates().Has(path)) engine.templates().Register(path, std::move(builder));
}

}  // namespace

const WalkerTuning EnemyTemplates::kMushroom = [] {
    WalkerTuning tuning;
    tuning.look = Walk("mushroom");
    // Flattened as it leaps away: reads as "stomped" and is still clearly the mushroom.
    tuning.look.dieSprite = "enemies/mushroom/squashed";
    return tuning;
}();

const WalkerTuning EnemyTemplates::kTortoiseMove = [] {
    WalkerTuning tuning = Tortoise("tortoiseMove");
    tuning.shieldTemplate = std::string(kTortoiseMoveShell);
    return tuning;
}();

const WalkerTuning EnemyTemplates::kTortoiseJump = [] {
    WalkerTuning tuning = Tortoise("tortoiseJump");
    tuning.canJumpWhenGrounded = true;
    tuning.look.airSprite = "enemies/tortoiseJump/jump";
    tuning.shieldTemplate = std::string(kTortoiseJumpShell);
    return tuning;
}();

const WalkerTuning EnemyTemplates::kTortoisePoison = [] {
    WalkerTuning tuning = Tortoise("tortoisePoison");
    // World units/s: slower than the others, the spikes make it the one to wait for.
    tuning.speedMove = 0.9f;
    // Guards its own platform: the way past is over it, not waiting for it to fall off.
    tuning.isAvoidFalling = true;
    tuning.stomp.stompable = false;
    return tuning;
}();

const FlyerTuning EnemyTemplates::kTortoiseFly = [] {
    FlyerTuning tuning;
    tuning.look = Walk("tortoiseFly");
    tuning.look.animateWhileStill = true;  // paddling in the air
    tuning.look.flipOnDie = true;
    // A quick flap, faster than the legs.
    tuning.wings = Frames({"enemies/tortoiseFly/wing_up", "enemies/tortoiseFly/wing_down"}, 8.0f, true);
    tuning.wings.hideOnDie = true;  // knocked out of the air, it falls without them
    return tuning;
}();

const PlantTuning EnemyTemplates::kPlant = [] {
    PlantTuning tuning;
    // A slow bite, easy to read from afar.
    tuning.look = Frames({"enemies/plant/closed", "enemies/plant/open"}, 3.0f, true);
    tuning.look.hideOnDie = true;
    return tuning;
}();

const FishTuning EnemyTemplates::kFish = [] {
    FishTuning tuning;
    tuning.look = Frames({"enemies/fish/swim1", "enemies/fish/swim2"}, EnemyLookTuning{}.framesPerSecond, true);
    tuning.look.hideOnDie = true;
    return tuning;
}();

const ShellTuning EnemyTemplates::kTortoiseMoveShellTuning = Shell("tortoiseMove");
const ShellTuning EnemyTemplates::kTortoiseJumpShellTuning = Shell("tortoiseJump");

void EnemyTemplates::Register(engine::Engine& engine) {
    RegisterOnce(engine, CatalogueTemplates::PathOf("mushroom"),
                 [](GameObject& root) { BuildWalker(root, kMushroom); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("tortoiseMove"),
                 [](GameObject& root) { BuildWalker(root, kTortoiseMove); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("tortoiseJump"),
                 [](GameObject& root) { BuildWalker(root, kTortoiseJump); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("tortoisePoison"),
                 [](GameObject& root) { BuildWalker(root, kTortoisePoison); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("tortoiseFly"),
                 [](GameObject& root) { BuildFlyer(root, kTortoiseFly); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("plant"), [](GameObject& root) { BuildPlant(root, kPlant); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("fish"), [](GameObject& root) { BuildFish(root, kFish); });
    RegisterOnce(engine, std::string(kTortoiseMoveShell),
                 [](GameObject& root) { BuildShell(root, kTortoiseMoveShellTuning); });
    RegisterOnce(engine, std::string(kTortoiseJumpShell),
                 [](GameObject& root) { BuildShell(root, kTortoiseJumpShellTuning); });
}

void EnemyTemplates::BuildWalker(GameObject& root, const WalkerTuning& tuning) {
    // The object stands at the centre of its box, which the level builder rests on the
    // bottom of its cell; the drawings stand at the box's bottom edge.
    const Vector2 feet{0.0f, -tuning.boxSize.y * 0.5f};
    auto& box = ContactBox(root, tuning.boxSize, {tuning.boxOffsetX, 0.0f});
    auto& animator = root.AddComponent<engine::Animator>();
    auto& health = Health(root, tuning.numberHealth, animator);
    auto& body = Body(root, box, animator, tuning.gravity, true);
    // Walkers also turn at the level's invisible enemy tiles, which nothing else meets.
    body.layerNotPass = body.layerNotPass | engine::LayerMask::Of(HazardLayers::kEnemyTile);
    body.speed = tuning.speedMove;
    body.jumpSpeed = tuning.jumpSpeed;
    body.isAvoidFalling = tuning.isAvoidFalling;
    body.numberRayHorizontal = tuning.numberRayHorizontal;
    body.numberRayVertical = tuning.numberRayVertical;
    auto& walk = root.AddComponent<BaseEnemyMove>();
    walk.baseObjectController = &body;
    walk.canJumpWhenGrounded = tuning.canJumpWhenGrounded;
    walk.speedMove = tuning.speedMove;
    walk.startDirection = tuning.startDirection;
    walk.SetEnabled(false);
    StomptableObject* stomp = Stomp(root, box, tuning.stomp, true);

    BaseEnemyController* controller = nullptr;
    if (tuning.shieldTemplate.empty()) {
        controller = &root.AddComponent<BaseEnemyController>();
    } else {
        auto& tortoise = root.AddComponent<EnemyTurtleMove>();
        // The shell's drawing has the same dome as the tortoise's: at the feet it replaces
        // the tortoise in place.
        tortoise.shieldTransform = &Child(root, "ShieldPos", feet).transform();
        tortoise.shieldTemplate = tuning.shieldTemplate;
        controller = &tortoise;
    }
    Wire(*controller, health, &body, &walk, stomp, animator, box, tuning.forceDie);
    root.AddComponent<GiveDamageToPlayer>();
    Look(root, "Sprite", feet, animator, tuning.look);
}

void EnemyTemplates::BuildShell(GameObject& root, const ShellTuning& tuning) {
    // The object stands at the shell's bottom centre.
    auto& box = ContactBox(root, tuning.boxSize, {0.0f, tuning.boxSize.y * 0.5f});
    auto& animator = root.AddComponent<engine::Animator>();
    auto& body = Body(root, box, animator, tuning.gravity, false);
    body.speed = tuning.speedMove;
    StomptableObject* stomp = Stomp(root, box, tuning.stomp, false);
    auto& shell = root.AddComponent<TurtleShield>();
    shell.stomptableObject = stomp;
    shell.baseObjectController = &body;
    shell.speedMove = tuning.speedMove;
    shell.collider2D = &box;
    Look(root, "Sprite", {}, animator, tuning.look);
}

void EnemyTemplates::BuildFlyer(GameObject& root, const FlyerTuning& tuning) {
    const Vector2 feet{0.0f, -tuning.boxSize.y * 0.5f};
    auto& box = ContactBox(root, tuning.boxSize, {tuning.boxOffsetX, 0.0f});
    auto& animator = root.AddComponent<engine::Animator>();
    auto& health = Health(root, tuning.numberHealth, animator);
    // Only for the death leap: alive, the path carries it.
    auto& body = Body(root, box, animator, tuning.gravity, true);
    body.speed = tuning.bodySpeed;
    StomptableObject* stomp = Stomp(root, box, tuning.stomp, true);
    auto& controller = root.AddComponent<EnemyMoveOnPath>();
    Wire(controller, health, &body, nullptr, stomp, animator, box, tuning.forceDie);
    // After the controller: switched on as the enemy wakes, it hears the same touch of the
    // activation zone and wakes itself.
    auto& path = root.AddComponent<ObjectMoveOnPath>();
    path.speedMove = tuning.speedMove;
    path.start = tuning.start;
    path.end = tuning.end;
    path.delayStart = tuning.delayStart;
    path.delayEnd = tuning.delayEnd;
    path.delayActive = tuning.delayActive;
    path.SetEnabled(false);
    controller.objectMoveOnPath = &path;
    root.AddComponent<GiveDamageToPlayer>();
    engine::SpriteRenderer& tortoise = Look(root, "Sprite", feet, animator, tuning.look);
    engine::SpriteRenderer& wing = Look(root, "Wing", feet + tuning.wingRoot, animator, tuning.wings);
    wing.sortingOrder = tortoise.sortingOrder + 1;  // over the shell
}

void EnemyTemplates::BuildPlant(GameObject& root, const PlantTuning& tuning) {
    const Vector2 center{tuning.offsetX, 0.0f};
    auto& box = ContactBox(root, tuning.boxSize, center);
    auto& animator = root.AddComponent<engine::Animator>();
    auto& health = Health(root, tuning.numberHealth, animator);
    auto& controller = root.AddComponent<EnemyPlant>();
    Wire(controller, health, nullptr, nullptr, nullptr, animator, box, controller.forceDie);
    // It wakes on its own at the activation zone's touch, like any path mover.
    auto& path = root.AddComponent<ObjectMoveOnPath>();
    path.speedMove = tuning.speedMove;
    path.start = tuning.start;
    path.end = tuning.end;
    path.delayStart = tuning.delayStart;
    path.delayEnd = tuning.delayEnd;
    path.delayActive = tuning.delayActive;
    root.AddComponent<GiveDamageToPlayer>();
    engine::SpriteRenderer& sprite =
        Look(root, "Sprite", center + Vector2{0.0f, -tuning.boxSize.y * 0.5f}, animator, tuning.look);
    // Enemies are drawn in front of the map; the plant alone is drawn behind it, so that its
    // pipe hides it while it is down inside.
    const engine::Vector3 at = sprite.transform().localPosition();
    sprite.transform().SetLocalPosition({at.x, at.y, tuning.behindMapDepth});
}

void EnemyTemplates::BuildFish(GameObject& root, const FishTuning& tuning) {
    auto& box = ContactBox(root, tuning.boxSize);
    auto& animator = root.AddComponent<engine::Animator>();
    auto& health = Health(root, tuning.numberHealth, animator);
    StomptableObject* stomp = Stomp(root, box, tuning.stomp, true);
    auto& controller = root.AddComponent<BaseEnemyController>();
    Wire(controller, health, nullptr, nullptr, stomp, animator, box, controller.forceDie);
    // The drawing turns along the leap; the box stays upright for the stomp rays.
    engine::SpriteRenderer& sprite = Look(root, "Sprite", {}, animator, tuning.look);
    // It wakes on its own at the activation zone's touch, like any looping jumper.
    auto& leap = root.AddComponent<ObjectMoveLoop>();
    leap.gravity = tuning.gravity;
    leap.startSpeed = tuning.startSpeed;
    leap.timeDelay = tuning.timeDelay;
    leap.delayStart = tuning.delayStart;
    leap.body = &sprite.transform();
    leap.offsetAngle = tuning.offsetAngle;
    leap.animator = &animator;
    root.AddComponent<GiveDamageToPlayer>();
}

}  // namespace game
