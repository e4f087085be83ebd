/*
 * Assembles the pick-up objects from components and tuning numbers, and files a builder for each
 * under a template path. Register stores the builders; each one, when run on a fresh root, adds
 * the collider and picture first, because later components are given pointers to them. The walking
 * items, the fire item and the popped coin are reached through the paths that CreateItemSpawner
 * copies into the spawner, while the placed coin names the sparkle's path as its effect. Register
 * therefore has to run before those paths are spawned. CoinTurn is shared by the popped coin and
 * the scene's coin model.
 */
#include "game/blocks/ItemTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "game/blocks/ItemBullet.h"
#include "game/blocks/ItemCoin.h"
#include "game/blocks/ItemCoinSpawn.h"
#include "game/blocks/ItemGift.h"
#include "game/blocks/ItemKey.h"
#include "game/blocks/ItemLife.h"
#include "game/blocks/ItemMushroom.h"
#include "game/blocks/ItemShield.h"
#include "game/blocks/ItemSpawnController.h"
#include "game/kinematics/AutoInvisible.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/kinematics/BaseObjectMove.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

// Only the picture differs between the walking items; size, speeds, gravity and times stay at the
// struct's defaults, so changing a default changes the mushroom, the life and the shield together.
WalkingItemTuning Walking(const char* sprite) {
    WalkingItemTuning tuning;
    tuning.sprite = sprite;
    return tuning;
}

// The first registration of a path wins: a repeated call, or a template someone put there earlier,
// leaves the existing builder in place.
void RegisterOnce(engine::Engine& engine, const std::string& path, std::function<void(engine::GameObject&)> build) {
    if (!engine.templates().Has(path)) engine.templates().Register(path, std::move(build));
}

// A trigger box on the pick-up layer with the item's picture.
engine::BoxCollider2D& PickUp(engine::GameObject& root, engine::Vector2 size, const std::string& sprite, int order) {
    root.SetLayer(GameLayers::kItem);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    root.AddComponent<engine::SpriteRenderer>(sprite).sortingOrder = order;
    // Callers that add a moving body need this reference for its boxCollider2D; the others ignore
    // it.
    return box;
}

// The coin's turn: front, first turn, second turn, first turn mirrored, round and round.
std::shared_ptr<const engine::AnimatorController> CoinTurn(const CoinModelTuning& frames, float frameTime) {
    // Four equal frames: at 0.125 s each the keys fall at 0, 0.125, 0.25 and 0.375 s and the loop
    // lasts 0.5 s. The length has to stay four times frameTime, or the last frame is held for a
    // different time than the rest.
    auto turn = std::make_shared<engine::AnimationClip>("Turn", 4.0f * frameTime, true);
    turn->Sprite("", {{0.0f, frames.front},
                      {frameTime, frames.turn1},
                      {2.0f * frameTime, frames.turn2},
                      {3.0f * frameTime, frames.turn1}});
    // Step holds x at 1 until the fourth frame and then flips it to -1, which mirrors the reused
    // turn1 picture. Blending between the keys would squeeze the coin through zero width instead.
    turn->Scale("", {{0.0f, {1.0f, 1.0f, 1.0f}}, {3.0f * frameTime, {-1.0f, 1.0f, 1.0f}}},
                {engine::Interpolation::Step, false});
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Turn", turn);
    return builder.Build("CoinTurn");
}

// Kind must offer baseObjectController, timeMoveDefaut and speedMove. The item and the
// BaseObjectMove share one body on the same root, so the body is added before either of them is
// wired. Two speeds are set: body.speed for walking and item.speedMove for the rise out of the
// block.
template <typename Kind>
void BuildWalkingItem(engine::GameObject& root, const WalkingItemTuning& tuning) {
    engine::BoxCollider2D& box = PickUp(root, tuning.size, tuning.sprite, tuning.sortingOrder);
    auto& body = root.AddComponent<BaseObjectController>();
    body.boxCollider2D = &box;
    body.speed = tuning.speed;
    body.gravity = tuning.gravity;
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = true;  // the item art has no facing; keep it unmirrored
    // Turns back at walls once its sideways checks are on again.
    root.AddComponent<BaseObjectMove>().baseObjectController = &body;
    auto& item = root.AddComponent<Kind>();
    item.baseObjectController = &body;
    item.timeMoveDefaut = tuning.timeMoveDefaut;
    item.speedMove = tuning.speedMove;
}

// Gets no BaseObjectController or BaseObjectMove, unlike the walking items, so nothing here gives
// it gravity or a walk; its only motion settings are those of the rise.
void BuildBulletItem(engine::GameObject& root, const BulletItemTuning& tuning) {
    PickUp(root, tuning.size, tuning.sprite, tuning.sortingOrder);
    auto& item = root.AddComponent<ItemBullet>();
    item.timeMoveDefaut = tuning.timeMoveDefaut;
    item.speedMove = tuning.speedMove;
}

void BuildCoin(engine::GameObject& root, const CoinTuning& tuning) {
    PickUp(root, tuning.size, tuning.sprite, tuning.sortingOrder);
    auto& coin = root.AddComponent<ItemCoin>();
    // Finds the renderer that PickUp has just added, so PickUp must come first.
    coin.spriteRenderer = root.GetComponent<engine::SpriteRenderer>();
    coin.effectEatCoin = std::string(ItemTemplates::kEatCoin);
}

// Takes its frames from kCoinModel but its pace from its own tuning: 4 x 0.05 gives a 0.2 s loop,
// against 0.5 s for the model. A change to the model's pictures therefore shows here too.
void BuildCoinSpawn(engine::GameObject& root, const CoinSpawnTuning& tuning) {
    // Counted when it appears, never touched: no collider.
    root.AddComponent<engine::SpriteRenderer>(tuning.sprite).sortingOrder = tuning.sortingOrder;
    root.AddComponent<engine::Animator>().SetController(CoinTurn(ItemTemplates::kCoinModel, tuning.frameTime));
    auto& coin = root.AddComponent<ItemCoinSpawn>();
    coin.vectorSpeed = tuning.vectorSpeed;
    coin.timeMoveDefault = tuning.timeMoveDefault;
}

void BuildSparkle(engine::GameObject& root, const CoinSparkleTuning& tuning) {
    root.AddComponent<engine::SpriteRenderer>(tuning.sprite1).sortingOrder = tuning.sortingOrder;
    // Two frames of 0.08 s make 0.16 s, the same as timeOut. Change frameTime and timeOut
    // together, or the object goes before its second frame is done or lingers after it.
    auto clip = std::make_shared<engine::AnimationClip>("Sparkle", 2.0f * tuning.frameTime, false);
    clip->Sprite("", {{0.0f, tuning.sprite1}, {tuning.frameTime, tuning.sprite2}});
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Sparkle", clip);
    root.AddComponent<engine::Animator>().SetController(builder.Build("Sparkle"));
    auto& lifetime = root.AddComponent<AutoInvisible>();
    lifetime.timeOut = tuning.timeOut;
    lifetime.Action = ACTION_INVISIBLE::DESPAWN;
}

// Only the renderer and the lit picture are set per key; killBoss and showPanelEndWorld are static
// members, shared by all keys and set elsewhere.
void BuildKey(engine::GameObject& root, const KeyTuning& tuning) {
    PickUp(root, tuning.size, tuning.sprite, tuning.sortingOrder);
    auto& key = root.AddComponent<ItemKey>();
    key.spriteRenderer = root.GetComponent<engine::SpriteRenderer>();
    key.spriteActive = tuning.spriteActive;
}

void BuildGift(engine::GameObject& root, const GiftTuning& tuning) {
    engine::BoxCollider2D& box = PickUp(root, tuning.size, tuning.sprite, tuning.sortingOrder);
    auto& body = root.AddComponent<BaseObjectController>();
    body.boxCollider2D = &box;
    body.speed = tuning.speed;
    body.gravity = tuning.gravity;
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = true;
    // Set off to the right, still: the first touch switches the body on.
    body.direction = 1;
    // Matches direction 1 and vectorRight, so the three agree on rightward travel at 1.2 units a
    // second from the start; a change of direction here has to be made in all of them.
    body.vectorSpeed = {tuning.speed, 0.0f, 0.0f};
    body.vectorRight = {1.0f, 0.0f};
    body.SetEnabled(false);
    // The mover and the gift point at the same body, so the gift can act on the very body that the
    // mover steers.
    root.AddComponent<BaseObjectMove>().baseObjectController = &body;
    root.AddComponent<ItemGift>().baseObjectController = &body;
}

}  // namespace

// The builders read these constants by name when they run instead of holding copies. They may be
// initialised at program start, so the initialiser of a global in another source file must not
// rely on them.
const WalkingItemTuning ItemTemplates::kMushroomItem = Walking("items/mushroom");
const WalkingItemTuning ItemTemplates::kLiveItem = Walking("items/life");
const WalkingItemTuning ItemTemplates::kShieldItem = Walking("items/shield");
const BulletItemTuning ItemTemplates::kBulletItem{};
const CoinTuning ItemTemplates::kCoin{};
const CoinModelTuning ItemTemplates::kCoinModel{};
const CoinSpawnTuning ItemTemplates::kCoinSpawnItem{};
const CoinSparkleTuning ItemTemplates::kSparkle{};
const KeyTuning ItemTemplates::kKey{};
const GiftTuning ItemTemplates::kGift{};

// The builders capture nothing, so they can outlive this call without dangling. The first six use
// paths declared in ItemTemplates; the coin, key and gift take theirs from CatalogueTemplates,
// where the level side names them.
void ItemTemplates::Register(engine::Engine& engine) {
    RegisterOnce(engine, std::string(kMushroom),
                 [](engine::GameObject& root) { BuildWalkingItem<ItemMushroom>(root, kMushroomItem); });
    RegisterOnce(engine, std::string(kLive),
                 [](engine::GameObject& root) { BuildWalkingItem<ItemLife>(root, kLiveItem); });
    RegisterOnce(engine, std::string(kShield),
                 [](engine::GameObject& root) { BuildWalkingItem<ItemShield>(root, kShieldItem); });
    RegisterOnce(engine, std::string(kBullet), [](engine::GameObject& root) { BuildBulletItem(root, kBulletItem); });
    RegisterOnce(engine, std::string(kCoinSpawn),
                 [](engine::GameObject& root) { BuildCoinSpawn(root, kCoinSpawnItem); });
    RegisterOnce(engine, std::string(kEatCoin), [](engine::GameObject& root) { BuildSparkle(root, kSparkle); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateCoin"),
                 [](engine::GameObject& root) { BuildCoin(root, kCoin); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateItemkey"),
                 [](engine::GameObject& root) { BuildKey(root, kKey); });
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateGift"),
                 [](engine::GameObject& root) { BuildGift(root, kGift); });
}

// Copies the same path constants that Register uses, but registers nothing itself. A new kind of
// item needs a path here, a case in TemplateOf and a builder in Register.
ItemSpawnController& ItemTemplates::CreateItemSpawner(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("ItemSpawnController");
    auto& spawner = object.AddComponent<ItemSpawnController>();
    spawner.itemCoinSpawn = std::string(kCoinSpawn);
    spawner.itemMushroom = std::string(kMushroom);
    spawner.itemBullet = std::string(kBullet);
    spawner.itemLive = std::string(kLive);
    spawner.itemShield = std::string(kShield);
    return spawner;
}

engine::SpriteRenderer& ItemTemplates::CreateCoinModel(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("CoinModel");
    auto& model = object.AddComponent<engine::SpriteRenderer>(kCoinModel.front);
    model.SetEnabled(false);  // a pattern for the coins, not a coin of its own
    // The second and fourth frames use the same picture and differ only in x scale, so a copy of
    // the sprite alone cannot tell them apart.
    object.AddComponent<engine::Animator>().SetController(CoinTurn(kCoinModel, kCoinModel.frameTime));
    return model;
}

}  // namespace game
