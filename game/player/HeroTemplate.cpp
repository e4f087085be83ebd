#include "game/player/HeroTemplate.h"

#include <string>

#include "game/data/GameData.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/GameLayers.h"
#include "game/player/CharacterAutoMove.h"
#include "game/player/CharacterController.h"
#include "game/player/CharacterCustome.h"
#include "game/player/CharacterHealth.h"
#include "game/player/CharacterSkinManager.h"
#include "game/player/HeroPartLayout.h"
#include "game/player/InputController.h"
#include "game/player/HeroAnimations.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

engine::GameObject& Child(engine::GameObject& root, const char* name, engine::Vector2 at = {}) {
    engine::GameObject& child = root.engine().CreateObject(name, &root.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return child;
}

engine::BoxCollider2D& Trigger(engine::GameObject& object, engine::Vector2 size) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    return box;
}

void SetUpBody(BaseObjectController& body, engine::BoxCollider2D& box, const HeroTuning& tuning) {
    body.boxCollider2D = &box;
    body.speed = tuning.speed;
    body.jumpSpeed = tuning.jumpSpeed;
    body.gravity = tuning.gravity;
    body.numberJump = tuning.numberJump;
    body.numberRayHorizontal = tuning.numberRayHorizontal;
    body.numberRayVertical = tuning.numberRayVertical;
    // The view's left edge stops the hero as a wall would: the view never scrolls back, so a
    // hero left of it would be out of sight.
    body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround) | engine::LayerMask::Of(GameLayers::kViewEdge);
    // Revives put the hero back on the last solid ground it stood on.
    body.usingSavePoint = true;
    body.layerSavePosition = engine::LayerMask::Of(GameLayers::kGround);
    body.startRightFirst = false;  // the art faces left
    body.isMoveRight = true;       // built facing right: the first shot flies that way
}

}  // namespace

void HeroTemplate::Register(engine::Engine& engine, std::optional<HeroRig> rig, HeroTuning tuning) {
    engine.templates().Register(std::string(kPath), [rig = rig.value_or(HeroRig{}), tuning](engine::GameObject& root) {
        Build(root, rig, tuning);
    });
}

void HeroTemplate::RegisterIfMissing(engine::Engine& engine) {
    if (!engine.templates().Has(std::string(kPath))) Register(engine);
}

void HeroTemplate::Build(engine::GameObject& root, const HeroRig& rig, const HeroTuning& tuning) {
    root.SetName("Hero");
    root.SetLayer(GameLayers::kPlayer);
    // Facing right (the art faces left), at the size of the state the run starts with.
    const float size = GameData::playerState == PlayerState::NORMAL ? CharacterController::kScaleSmall
                                                                    : CharacterController::kScaleBig;
    root.transform().SetLocalScale({-size, size, size});

    auto& box = Trigger(root, tuning.bodySize);
    // Input first, so that a key reaches the body in the frame it is pressed.
    auto& input = root.AddComponent<InputController>();
    input.ledgeGrace = tuning.ledgeGrace;
    input.jumpBuffer = tuning.jumpBuffer;
    input.jumpReleaseShare = tuning.jumpReleaseShare;
    auto& body = root.AddComponent<BaseObjectController>();
    auto& hero = root.AddComponent<CharacterController>();
    root.AddComponent<CharacterHealth>();
    auto& custome = root.AddComponent<CharacterCustome>();
    auto& layout = root.AddComponent<HeroPartLayout>();
    auto& bodyAnimator = root.AddComponent<engine::Animator>();
    SetUpBody(body, box, tuning);
    body.animator = &bodyAnimator;

    layout.rig = rig;
    layout.lookSizes = {
        {{hero.scaleSmall, 1.0f}, {hero.scaleBig, tuning.bigArtScale}, {hero.scaleBig, tuning.bigArtScale}}};
    for (std::size_t i = 0; i < layout.parts.size(); ++i) {
        layout.parts[i] = &Child(root, kPartNames[i]).AddComponent<engine::SpriteRenderer>();
    }
    custome.head = layout.parts[0];
    custome.body = layout.parts[1];
    custome.handL = layout.parts[2];
    custome.handR = layout.parts[3];
    custome.legL = layout.parts[4];
    custome.legR = layout.parts[5];
    custome.characterSkinManager = &CharacterSkinManager::Default();
    custome.partLayout = &layout;

    engine::GameObject& headBox = Child(root, "HeadBox", {0.0f, tuning.bodySize.y * 0.5f});
    headBox.SetLayer(GameLayers::kPlayerHead);
    headBox.SetTag("Enable");
    auto& headCollider = Trigger(headBox, tuning.headBoxSize);
    headCollider.SetEnabled(false);  // standing: only a rising hero knocks blocks
    engine::GameObject& muzzle = Child(root, "BulletSpawnPos", tuning.bulletSpawn);
    // On the default layer, so that pick-ups and enemies, which look for "Player", do not
    // count the hero twice. The pipe detector has the same box: it never rests on the ground,
    // so it is in a pipe's box only while the hero stands in the pipe's mouth.
    engine::GameObject& finishDetector = Child(root, "FinishDetector");
    Trigger(finishDetector, tuning.finishBoxSize);
    finishDetector.AddComponent<CharacterAutoMove>().characterController = &hero;
    engine::GameObject& pipeDetector = Child(root, "PipeDetector");
    Trigger(pipeDetector, tuning.finishBoxSize);
    auto& pipes = pipeDetector.AddComponent<CharacterPipeController>();
    pipes.characterController = &hero;
    // Both animators sit on the root, where the clips find the six parts by name. The parts
    // hang at twice the rig's numbers under the small hero's 0.5 scale.
    auto& colorAnimator = root.AddComponent<engine::Animator>();
    HeroAnimationTuning animationTuning;
    animationTuning.unitScale = 1.0f / hero.scaleSmall;
    bodyAnimator.SetController(HeroAnimations::BodyController(animationTuning));
    colorAnimator.SetController(HeroAnimations::ColorController());

    input.player = &hero;
    hero.body = &root.transform();
    hero.baseObjectController = &body;
    hero.characterPipeController = &pipes;
    hero.characterCustome = &custome;
    hero.inputController = &input;
    hero.bodyCollider = &box;
    hero.headBox = &headCollider;
    hero.timeGrowUp = tuning.timeGrowUp;
    hero.animator = &bodyAnimator;
    hero.animatorColor = &colorAnimator;
    hero.effectHurt = tuning.effectHurt;
    hero.playerBullets = tuning.playerBullets;
    hero.bulletSpawnPos = &muzzle.transform();
    hero.timeOutBullet = tuning.timeOutBullet;
    hero.timeShield = tuning.timeShield;
}

}  // namespace game
