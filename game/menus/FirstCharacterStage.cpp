/*
 * Builds the first-draw scene in code, together with the animation that reveals the drawn hero.
 * Register stores a builder for the scene; Build makes the backdrop and, under one root, the
 * burst, platform, hero and canvas, then puts the controller and an Animator on that root.
 * RevealController makes the animator's states, whose tracks find their targets by path from the
 * root. A child renamed in Build therefore has to be renamed in the path constants too.
 */
#include "game/menus/FirstCharacterStage.h"

#include "game/menus/FirstCharacterScene.h"
#include "game/menus/IdleBob.h"
#include "game/menus/MenuArt.h"
#include "game/menus/PopupWidgets.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::Vector3;

// Children of the scene's root that the reveal animates, by path from the root.
constexpr const char* kHeroPath = "Hero";
constexpr const char* kBurstPath = "Burst";
constexpr const char* kRandomPath = "canvas/random";
constexpr const char* kPlayNowPath = "canvas/play now";
constexpr const char* kCaptionPath = "canvas/caption";
constexpr const char* kHintPath = "canvas/hint";

// The row is centred on x = 0: 5 cells start at -2.5 cells, so the pieces sit at -2, -1, 0, 1 and
// 2. Positions are middles, hence the half cell taken off platformTop, and the five tiles run 11,
// 12, 12, 12, 13.
void Platform(engine::Scene& scene, GameObject& root, const FirstCharacterLayout& layout) {
    const float cell = MenuBackdropLayout{}.cell;
    const float left = -cell * static_cast<float>(layout.platformCells) * 0.5f;
    for (int c = 0; c < layout.platformCells; ++c) {
        const int tile = c == 0 ? 11 : c == layout.platformCells - 1 ? 13 : 12;
        GameObject& piece = scene.CreateObject("platform", &root.transform());
        piece.transform().SetPosition(
            {left + cell * (static_cast<float>(c) + 0.5f), layout.platformTop - cell * 0.5f, 4});
        piece.AddComponent<engine::SpriteRenderer>(std::string("tiles/underground/tile") + std::to_string(tile));
    }
}

// Random and Play Now are both made here with the same centre and size, so they share one spot and
// the reveal swaps which of them is active.
engine::Button& BigButton(GameObject& canvas, const char* name, const char* sprite, const char* text,
                          const FirstCharacterLayout& layout) {
    GameObject& object =
        PopupWidgets::Element(canvas, name, {0.5f, 0}, {0, layout.buttonCentreY}, layout.buttonSize, {0.5f, 0.5f});
    object.AddComponent<engine::Image>(sprite);
    GameObject& face = PopupWidgets::Element(object, "label", {0, 0}, {14, 2},
                                             {layout.buttonSize.x - 28, layout.buttonSize.y * 0.84f}, {0, 0});
    PopupWidgets::Label(face, text, layout.buttonTextSize).outlineWidth = 4;
    return object.AddComponent<engine::Button>();
}

GameObject& CanvasLabel(GameObject& canvas, const char* name, const char* text, float top, float size) {
    GameObject& object = PopupWidgets::Element(canvas, name, {0.5f, 0}, {0, top}, {900, size * 1.5f}, {0.5f, 0});
    PopupWidgets::Label(object, text, size);
    return object;
}

}  // namespace

// Key times are fractions of revealSeconds, so changing that one value stretches the whole reveal
// evenly. With the layout's 1 second the caption comes at 0.35 s and Play Now at 0.5 s,
// overshooting to 1.12 at 0.8 s before it rests at 1.
std::shared_ptr<const engine::AnimatorController> FirstCharacterStage::RevealController(
    const FirstCharacterLayout& layout) {
    const float t = layout.revealSeconds;
    const float burst = layout.burstScale;
    auto idle = std::make_shared<AnimationClip>(kIdleState, 1.0f, true);
    auto show = std::make_shared<AnimationClip>(FirstCharacterScene::kShowState, t, false);
    // The burst grows from nothing to 1.38 halfway and settles at 1.15. It already turns at the
    // speed it keeps afterwards, 360 / 14 degrees a second, so Show ends at about -25.7 degrees.
    show->Active(kBurstPath, {{0, true}})
        .Scale(
            kBurstPath,
            {{0, Vector3{0, 0, 1}}, {t * 0.5f, Vector3{burst * 1.2f, burst * 1.2f, 1}}, {t, Vector3{burst, burst, 1}}})
        .RotationZ(kBurstPath, {{0, 0.0f}, {t, -360.0f * t / layout.burstTurnSeconds}})
        // The hero jumps out of the flipping: squashed, stretched high, then settled.
        .Scale(kHeroPath,
               {{0, Vector3{1.15f, 0.8f, 1}}, {t * 0.3f, Vector3{0.9f, 1.25f, 1}}, {t * 0.6f, Vector3{1, 1, 1}}},
               {engine::Interpolation::Smooth, true})
        .Active(kRandomPath, {{0, false}})
        .Active(kHintPath, {{0, false}})
        .Active(kCaptionPath, {{0, false}, {t * 0.35f, true}})
        .Active(kPlayNowPath, {{0, false}, {t * 0.5f, true}})
        .Scale(kPlayNowPath,
               {{t * 0.5f, Vector3{0.2f, 0.2f, 1}}, {t * 0.8f, Vector3{1.12f, 1.12f, 1}}, {t, Vector3{1, 1, 1}}},
               {engine::Interpolation::Smooth, false});
    auto shown = std::make_shared<AnimationClip>(kShownState, layout.burstTurnSeconds, true);
    // Shown repeats the end values of Show, so the state holds by itself. Its turn runs from -25.7
    // to -385.7 degrees, exactly one round, so neither the change from Show nor the loop makes the
    // burst jump.
    shown->Active(kBurstPath, {{0, true}})
        .Active(kRandomPath, {{0, false}})
        .Active(kHintPath, {{0, false}})
        .Active(kCaptionPath, {{0, true}})
        .Active(kPlayNowPath, {{0, true}})
        .Scale(kBurstPath, {{0, Vector3{burst, burst, 1}}})
        .RotationZ(kBurstPath, {{0, -360.0f * t / layout.burstTurnSeconds},
                                {layout.burstTurnSeconds, -360.0f * (1 + t / layout.burstTurnSeconds)}});
    engine::AnimatorControllerBuilder builder;
    builder.AddState(kIdleState, idle);
    builder.AddState(FirstCharacterScene::kShowState, show);
    builder.AddState(kShownState, shown);
    // Exit time 1 is the end of the Show clip. No transition leads from Idle to Show, so the
    // reveal begins only when code plays Show by its name.
    builder.AddTransition(FirstCharacterScene::kShowState, kShownState).AtExitTime(1.0f);
    return builder.Build("FirstCharacterReveal");
}

// The builder owns the rig and lends it to Build by const reference, so it is unchanged each time
// the scene is built.
void FirstCharacterStage::Register(engine::Engine& engine, std::optional<HeroRig> rig) {
    engine.scenes().Register(SceneNames::FirstCharacter,
                             [rig = std::move(rig)](engine::Scene& scene) { Build(scene, rig); });
}

FirstCharacterScene& FirstCharacterStage::Build(engine::Scene& scene, const std::optional<HeroRig>& rig) {
    const FirstCharacterLayout layout;
    MenuArt::Backdrop(scene, "underground");
    GameObject& root = scene.CreateObject("FirstCharacter");
    // The root stays off while it is filled and goes on in the last step, once the controller's
    // fields and the animator's states are set.
    root.SetActive(false);

    GameObject& burst = scene.CreateObject(kBurstPath, &root.transform());
    burst.transform().SetPosition({0, layout.platformTop + 1.0f, 6});
    burst.AddComponent<engine::SpriteRenderer>("ui/burst");
    burst.SetActive(false);
    Platform(scene, root, layout);
    CharacterCustom& hero =
        MenuArt::HeroPreview(scene, &root.transform(), rig, {0, layout.platformTop, 2}, layout.heroScale);

    GameObject& canvas = scene.CreateObject("canvas", &root.transform());
    canvas.AddComponent<engine::Canvas>();
    PopupWidgets::Ribbon(canvas, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "Your first hero";
    CanvasLabel(canvas, "hint", "Tap RANDOM to draw your first hero!", layout.hintTop, layout.hintSize);
    GameObject& caption = CanvasLabel(canvas, "caption", "New hero!", layout.captionTop, layout.captionSize);
    // On the canvas the sway counts in pixels, so the default of 0.05 would hardly show.
    caption.AddComponent<IdleBob>().amplitude = 5;
    caption.SetActive(false);

    auto& controller = root.AddComponent<FirstCharacterScene>();
    controller.characterCustom = &hero;
    controller.characterSkinManager = &CharacterSkinManager::Default();
    controller.buttonRandom = &BigButton(canvas, "random", "ui/button_yellow", "RANDOM", layout);
    engine::Button& playNow = BigButton(canvas, "play now", "ui/button_green", "PLAY NOW", layout);
    playNow.gameObject().SetActive(false);
    controller.buttonPlayNow = &playNow;
    auto& anim = root.AddComponent<engine::Animator>();
    anim.useUnscaledTime = true;
    anim.SetController(RevealController(layout));
    controller.anim = &anim;
    root.SetActive(true);
    return controller;
}

}  // namespace game
