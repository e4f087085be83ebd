/*
 * Builds the two scenes shown while something loads, and the picture they share. Register hands
 * both builder functions to the engine; each takes the scene it has to fill. A builder draws the
 * loading screen before it adds its loader, because the loader needs a pointer to the bar that
 * BuildLoadingScreen returns. The picture is a backdrop in the world plus a canvas with title,
 * tagline and bar.
 */
#include "game/menus/BootScenes.h"

#include "game/menus/FirstLoadScene.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/MenuArt.h"
#include "game/menus/PopupWidgets.h"
#include "game/menus/SceneNames.h"
#include "game/menus/StartGameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;

void BuildBootScene(Scene& scene) {
    // The start-up goes first: the loader reads the launch count that the start-up raises.
    scene.CreateObject("StartGameController").AddComponent<StartGameController>();
    engine::Image& bar = BootScenes::BuildLoadingScreen(scene, "LOADING");
    auto& loader = scene.CreateObject("FirstLoadScene").AddComponent<FirstLoadScene>();
    // The loader holds a plain pointer: the bar's object belongs to the same scene as the loader,
    // not to the loader itself.
    loader.progressBar = &bar;
    loader.speedLoad = BootScenes::kBarSpeedLoad;
}

void BuildLoadingScene(Scene& scene) {
    engine::Image& bar = BootScenes::BuildLoadingScreen(scene, "LOADING");
    auto& loader = scene.CreateObject("LoadingSceneManager").AddComponent<LoadingSceneManager>();
    loader.progressBar = &bar;
    loader.speedLoad = BootScenes::kBarSpeedLoad;
}

}  // namespace

void BootScenes::Register(engine::Engine& engine) {
    engine.scenes().Register(SceneNames::FirstLoadScene, BuildBootScene);
    engine.scenes().Register(SceneNames::Loading, BuildLoadingScene);
}

engine::Image& BootScenes::BuildLoadingScreen(Scene& scene, const char* label) {
    const LoadingScreenLayout layout;
    // The overworld's scenery in the world, as the main menu has it: across the whole width of
    // a screen of any shape, never stretched out of its proportions.
    MenuArt::Backdrop(scene, "overworld");

    GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();

    GameObject& title =
        PopupWidgets::Element(canvas, "title", {0.5f, 0}, {0, layout.titleTop}, layout.titleSize, {0.5f, 0});
    engine::Text& name = PopupWidgets::Label(title, "QUILLORUN", layout.titleTextSize);
    name.outlineWidth = 6;
    // The tagline hangs from the title's lower edge: 150 + 150 puts its top at 300, and it follows
    // when either layout value changes.
    GameObject& tagline = PopupWidgets::Element(canvas, "tagline", {0.5f, 0}, {0, layout.titleTop + layout.titleSize.y},
                                                {700, 50}, {0.5f, 0});
    PopupWidgets::Label(tagline, "Run, jump and stomp through eight worlds", layout.taglineTextSize);

    GameObject& frame = PopupWidgets::Element(canvas, "bar", {0.5f, 0}, {0, layout.barTop}, layout.barSize, {0.5f, 0});
    frame.AddComponent<engine::Image>("ui/bar_frame").raycastTarget = false;
    // The fill art is drawn to lie exactly over the frame's inside.
    GameObject& fill = PopupWidgets::Element(frame, "fill", {0, 0}, {0, 0}, layout.barSize, {0, 0});
    auto& fillImage = fill.AddComponent<engine::Image>("ui/bar_fill");
    // Filled draws only the share given by fillAmount, so the bar opens empty and grows as the
    // loader raises that amount.
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillAmount = 0;
    fillImage.raycastTarget = false;
    // Measured from the frame's top with y growing downward: -46 with a height of 40 leaves the
    // caption 6 pixels above the bar.
    GameObject& caption = PopupWidgets::Element(frame, "caption", {0.5f, 0}, {0, -46}, {400, 40}, {0.5f, 0});
    PopupWidgets::Label(caption, label, layout.labelTextSize);
    return fillImage;
}

}  // namespace game
