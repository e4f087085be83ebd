/*
 * Turns the tuning structs into object templates that the engine looks up by path. Register walks
 * the table from Blocks and wraps each entry in a build function; when the engine calls one with a
 * root object, the matching Build method adds the components and copies the numbers in. Templates
 * refer to one another by path only: a block holds the names of its bump and break effects. The
 * build functions read static tunings without copying them, so an edit to a tuning reaches each
 * template built from it.
 */
#include "game/blocks/BlockTemplates.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "game/blocks/BlockController.h"
#include "game/blocks/BreakBlock.h"
#include "game/blocks/BreakBlockController.h"
#include "game/enemies/OnTopTile.h"
#include "game/blocks/SpringController.h"
#include "game/kinematics/AutoInvisible.h"
#include "game/kinematics/AutoRotation.h"
#include "game/level/CatalogueTemplates.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr const char* kLight = "blocks/brick";
constexpr const char* kDark = "blocks/brick_dark";
constexpr const char* kBox = "blocks/question_box";

// numberHit stays at its default of 1, so a box has one item to give, and with both break flags
// left false it gets no break effects.
BlockTuning Box(Item type) {
    BlockTuning tuning;
    tuning.type = type;
    tuning.spriteMapLight = kBox;
    tuning.spriteMapDark = kBox;  // gold reads on both themes
    return tuning;
}

// A brick that holds items behaves as a box under every hero: each knock releases one and
// it ends as a used block. (A breakable brick breaks on its last counted hit before the
// bump that would release that hit's item, and a big hero never bumps it at all, so a
// breakable brick would keep its items from a big hero.)
BlockTuning ItemBrick(Item type, int numberHit) {
    // canBeBreak and breaks keep their default of false, which is what keeps the brick whole until
    // its items are out.
    BlockTuning tuning;
    tuning.type = type;
    tuning.numberHit = numberHit;
    tuning.spriteMapLight = kLight;
    tuning.spriteMapDark = kDark;
    return tuning;
}

// The two flags do different jobs: canBeBreak is copied to the block's controller, while breaks is
// read only by BuildBlock, which then fills in the effect paths. Set one without the other and the
// brick either breaks with no effect named here or carries effects without being marked breakable.
// The type stays NONE, so it holds no item.
BlockTuning PlainBrick() {
    BlockTuning tuning;
    tuning.canBeBreak = true;
    tuning.breaks = true;
    tuning.spriteMapLight = kLight;
    tuning.spriteMapDark = kDark;
    return tuning;
}

// Unseen and not solid until its one hit; then a used block on the ground layer.
BlockTuning Hidden(Item type) {
    BlockTuning tuning;
    tuning.type = type;
    // Both sprite maps stay empty, so nothing is drawn before the hit. The default layerAfterHit,
    // "Ground", is what takes the block off this layer afterwards.
    tuning.layer = BlockTemplates::kHiddenBlockLayer;
    return tuning;
}

// Only the fragment picture is a parameter; the throw, spin and fade come from the struct's
// defaults, so both themes break with the same motion.
BreakEffectTuning Break(const char* fragment) {
    BreakEffectTuning tuning;
    tuning.fragmentSprite = fragment;
    return tuning;
}

// The first registration of a path wins: a later one is dropped without a message, which lets
// Register run again on the same engine without replacing templates.
void RegisterOnce(engine::Engine& engine, const std::string& path, std::function<void(engine::GameObject&)> build) {
    if (!engine.templates().Has(path)) engine.templates().Register(path, std::move(build));
}

// Builds the spring's two states. "Rest" holds one picture; the "Active" trigger starts the launch
// clip, and its end leads back to "Rest". With the default tuning the clip shows rest at 0,
// compressed at 0.04, extended at 0.12 and rest from 0.24 until it ends at 0.3 s.
std::shared_ptr<const engine::AnimatorController> SpringAnimations(const SpringTuning& tuning) {
    auto rest = std::make_shared<engine::AnimationClip>("Rest", tuning.activeLength, true);
    rest->Sprite("", {{0.0f, tuning.spriteRest}});
    auto active = std::make_shared<engine::AnimationClip>("Active", tuning.activeLength, false);
    active->Sprite("", {{0.0f, tuning.spriteRest},
                        {tuning.compressedAt, tuning.spriteCompressed},
                        {tuning.extendedAt, tuning.spriteExtended},
                        {tuning.restAt, tuning.spriteRest}});
    // The launch has a time of its own, separate from the extended frame's. Both are 0.12 by
    // default; move one without the other and the picture no longer opens with the push.
    active->Event(tuning.pumpUpAt, "PumpUp");
    engine::AnimatorControllerBuilder builder;
    builder.AddState("Rest", rest);
    builder.AddState("Active", active);
    builder.AddTransition("Rest", "Active").WhenTriggered("Active");
    // Exit time is a fraction of the clip, so 1.0 waits for the whole clip to play, not for one
    // second.
    builder.AddTransition("Active", "Rest").AtExitTime(1.0f);
    return builder.Build("Spring");
}

}  // namespace

const SpringTuning BlockTemplates::kSpring{};
const BreakEffectTuning BlockTemplates::kBreakLight = Break("blocks/brick_fragment");
const BreakEffectTuning BlockTemplates::kBreakDark = Break("blocks/brick_fragment_dark");
const EffectOnTopTuning BlockTemplates::kOnTop{};

const std::vector<BlockTemplates::CatalogueBlock>& BlockTemplates::Blocks() {
    // Built on the first call and kept until the program ends, never resized. Register relies on
    // this, because its build functions hold references into these entries.
    static const std::vector<CatalogueBlock> blocks{
        {"templateBrickBlock", PlainBrick()},
        // Five coins, one a knock: the brick worth jumping at again and again.
        {"templateBrickBlockCoin", ItemBrick(Item::COIN, 5)},
        {"templatebrickBlockLive", ItemBrick(Item::LIVE, 1)},
        {"templateBrickBlockShield", ItemBrick(Item::SHIELD, 1)},
        {"templateBrickBlockBullet", ItemBrick(Item::BULLET, 1)},
        {"templateBoxMushroom", Box(Item::MUSHROOM)},
        {"templateBoxBullet", Box(Item::BULLET)},
        // One coin: boxes are common in every level, and the coin brick is the rich one.
        {"templateBoxCoin", Box(Item::COIN)},
        {"templateBoxShield", Box(Item::SHIELD)},
        {"templateBoxLive", Box(Item::LIVE)},
        {"templateHiddenLive", Hidden(Item::LIVE)},
        {"templateHiddenCoin", Hidden(Item::COIN)},
        {"templateHiddenMushroom", Hidden(Item::MUSHROOM)},
        {"templateHiddenBullet", Hidden(Item::BULLET)},
        {"templateHiddenShield", Hidden(Item::SHIELD)},
    };
    return blocks;
}

void BlockTemplates::Register(engine::Engine& engine) {
    // This runs on every call, unlike the templates, which are skipped when their path is already
    // taken.
    engine::Layers::Define(kHiddenBlockLayer, kHiddenBlockLayerName);
    for (const CatalogueBlock& block : Blocks()) {
        // The capture refers to the tuning inside the static table, not to the loop variable, so
        // it stays valid after the loop ends.
        RegisterOnce(engine, CatalogueTemplates::PathOf(block.field),
                     [&tuning = block.tuning](engine::GameObject& root) { BuildBlock(root, tuning); });
    }
    // The spring and effect tunings are static members, so these build functions need no capture.
    RegisterOnce(engine, CatalogueTemplates::PathOf("templateSpring"),
                 [](engine::GameObject& root) { BuildSpring(root, kSpring); });
    RegisterOnce(engine, std::string(kBreakBlockLight),
                 [](engine::GameObject& root) { BuildBreakEffect(root, kBreakLight); });
    RegisterOnce(engine, std::string(kBreakBlockDark),
                 [](engine::GameObject& root) { BuildBreakEffect(root, kBreakDark); });
    RegisterOnce(engine, std::string(kEffectOnTop), [](engine::GameObject& root) { BuildEffectOnTop(root, kOnTop); });
}

// Assembles one block from its tuning. The renderer starts with the light picture, and the
// controller receives both theme names along with the picture and layer for the used state.
void BlockTemplates::BuildBlock(engine::GameObject& root, const BlockTuning& tuning) {
    root.SetLayer(tuning.layer);
    // Not static: it moves when bumped.
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetSize(tuning.size);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>(tuning.spriteMapLight);
    sprite.sortingOrder = tuning.sortingOrder;
    auto& block = root.AddComponent<BlockController>();
    block.type = tuning.type;
    block.numberHit = tuning.numberHit;
    block.canBeBreak = tuning.canBeBreak;
    block.vectorMove = tuning.vectorMove;
    block.timeMoveDefault = tuning.timeMoveDefault;
    block.effectOnTop = std::string(kEffectOnTop);
    // Without this flag the destroy effects stay as BlockController sets them by default; in the
    // catalogue only the plain brick has it.
    if (tuning.breaks) {
        block.effectDestroyLight = std::string(kBreakBlockLight);
        block.effectDestroyDark = std::string(kBreakBlockDark);
    }
    // The controller works on the collider added above, so the box has to exist before this point.
    block.boxCollider2D = &box;
    block.spriteMapLight = tuning.spriteMapLight;
    block.spriteMapDark = tuning.spriteMapDark;
    block.spriteAfterHit = tuning.spriteAfterHit;
    block.layerAfterHit = tuning.layerAfterHit;
}

void BlockTemplates::BuildSpring(engine::GameObject& root, const SpringTuning& tuning) {
    // The trigger, picture and animation on the root; the solid base on a child, so that the
    // hero landing on the base does not reach the spring as a second touch.
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    trigger.SetTrigger(true);
    // With the default tuning the trigger covers heights 0.11 to 0.21 above the centre, while the
    // base ends at 0.14. A body resting one skin up, at 0.15, is therefore inside the trigger
    // while standing on the base.
    trigger.SetSize(tuning.triggerSize);
    trigger.SetOffset(tuning.triggerOffset);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>(tuning.spriteRest);
    sprite.sortingOrder = tuning.sortingOrder;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(SpringAnimations(tuning));
    auto& spring = root.AddComponent<SpringController>();
    spring.animator = &animator;
    spring.box = &trigger;

    // Parented to the root, the base follows the spring wherever it is placed, and it can have the
    // ground layer without changing the root's.
    engine::GameObject& base = root.engine().CreateObject("Base", &root.transform());
    base.SetLayer(GameLayers::kGround);
    auto& solid = base.AddComponent<engine::BoxCollider2D>();
    // By default this spans -0.28 to 0.14, from the bottom edge of a 0.56 cell to the top plate.
    solid.SetSize(tuning.baseSize);
    solid.SetOffset(tuning.baseOffset);
}

// Builds the group object with its timing, then one child per fragment with a picture, a throw and
// a spin. The fade time depends on the number of children: four at a speedColor of 0.5 lose 2
// alpha per second between them, so adding fragments makes the group vanish sooner.
void BlockTemplates::BuildBreakEffect(engine::GameObject& root, const BreakEffectTuning& tuning) {
    auto& effect = root.AddComponent<BreakBlockController>();
    effect.timeOut = tuning.timeOut;
    effect.timeTransperant = tuning.timeTransperant;
    effect.speedColor = tuning.speedColor;
    // Starts and speeds are paired by index, so entries beyond the shorter list are ignored.
    const std::size_t count = std::min(tuning.fragmentStart.size(), tuning.fragmentSpeed.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& piece = root.engine().CreateObject("Fragment" + std::to_string(i), &root.transform());
        // This local position is the one BreakBlockController records in Awake and restores at
        // each spawn.
        piece.transform().SetLocalPosition({tuning.fragmentStart[i].x, tuning.fragmentStart[i].y, 0.0f});
        auto& sprite = piece.AddComponent<engine::SpriteRenderer>(tuning.fragmentSprite);
        sprite.sortingOrder = tuning.sortingOrder;
        auto& fragment = piece.AddComponent<BreakBlock>();
        fragment.speed = tuning.fragmentSpeed[i];
        fragment.gravity = tuning.gravity;
        // Left-flying pieces tumble anticlockwise, right-flying ones clockwise.
        piece.AddComponent<AutoRotation>().speedRotate = {0.0f, 0.0f,
                                                          tuning.fragmentSpeed[i].x < 0 ? tuning.spin : -tuning.spin};
    }
}

void BlockTemplates::BuildEffectOnTop(engine::GameObject& root, const EffectOnTopTuning& tuning) {
    // ItemCoin compares against its own constant with the same text; change one alone and coins on
    // a knocked block are no longer collected.
    root.SetTag(std::string(kEffectBlockTag));
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(tuning.size);
    // The default strip is 0.2 high and centred at 0.38, so it runs from 0.28, the block's top
    // edge, to 0.48.
    box.SetOffset(tuning.offset);
    auto& lifetime = root.AddComponent<AutoInvisible>();
    lifetime.timeOut = tuning.timeOut;
    // The bump object removes itself when the timeout runs out; the block that spawned it need not
    // keep track of it.
    lifetime.Action = ACTION_INVISIBLE::DESPAWN;
    // Enemies standing on a knocked block are tossed and hurt.
    root.AddComponent<OnTopTile>();
}

}  // namespace game
