/*
 * Builds the main menu scene object by object and wires it to its MainMenuController. Register
 * prepares the digit font and panel templates and stores a builder with its own copy of the rig
 * and options; Build then makes the sound controller, the world behind the menu, one canvas with
 * three frames, and the buttons. The controller is filled while its object is off and switched on
 * last, because its Start binds the buttons once and skips null ones. A button set later would
 * never react.
 */
#include "game/menus/MainMenuScene.h"

#include "game/menus/PanelSettingsTemplate.h"

#include "game/data/DataManager.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/CoinLabel.h"
#include "game/menus/IdleBob.h"
#include "game/menus/IdlePulse.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MenuArt.h"
#include "game/menus/MenuPanels.h"
#include "game/menus/PanelCheat.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "game/menus/PanelNewUpdate.h"
#include "game/menus/PopupWidgets.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The hero in the skin the player uses, standing on the ground left of the buttons.
void Hero(engine::Scene& scene, const std::optional<HeroRig>& rig, const MainMenuLayout& layout) {
    CharacterCustom& hero =
        MenuArt::HeroPreview(scene, nullptr, rig, {layout.heroX, layout.groundTop, 2}, layout.heroScale);
    // SkinAt may find no skin for the saved number; the preview then keeps the look it was made
    // with.
    if (const CharacterSkin* skin = CharacterSkinManager::Default().SkinAt(DataManager::CurrentSkin())) {
        hero.SetSkin(*skin);
    }
}

// A row of blocks over the hero's head, as at the start of a level.
void Blocks(engine::Scene& scene, const MainMenuLayout& layout) {
    const float cell = MenuBackdropLayout{}.cell;
    const char* sprites[] = {"blocks/brick", "blocks/question_box", "blocks/brick", "blocks/question_box"};
    // The offsets are -1.5, -0.5, 0.5 and 1.5 cells, which centres the row over the hero. Both the
    // 4 and the 1.5 follow from the length of sprites and change with it.
    for (int i = 0; i < 4; ++i) {
        GameObject& block = scene.CreateObject(sprites[i]);
        block.transform().SetPosition(
            {layout.heroX + cell * (static_cast<float>(i) - 1.5f), layout.groundTop + layout.blocksHeight, 4});
        block.AddComponent<engine::SpriteRenderer>(sprites[i]);
    }
}

void Logo(GameObject& canvas, const MainMenuLayout& layout) {
    GameObject& logo = PopupWidgets::Element(canvas, "logo", {0, 0}, layout.logoTop, layout.logoSize, {0.5f, 0});
    // Not a raycast target, so the logo does not swallow touches meant for something under it.
    logo.AddComponent<engine::Image>("ui/logo").raycastTarget = false;
    auto& bob = logo.AddComponent<IdleBob>();
    bob.amplitude = 6;
    bob.period = 3.2f;
}

engine::Button& PlayButton(GameObject& canvas, const MainMenuLayout& layout) {
    // The holder swells; the button inside keeps its own scale for the press.
    GameObject& holder =
        PopupWidgets::Element(canvas, "play pulse", {0, 0}, layout.playCentre, layout.playSize, {0.5f, 0.5f});
    holder.AddComponent<IdlePulse>();
    GameObject& play = PopupWidgets::Element(holder, "play", {0, 0}, {0, 0}, layout.playSize, {0, 0});
    play.AddComponent<engine::Image>("ui/button_green");
    GameObject& icon = PopupWidgets::Element(play, "icon", {0, 0.5f}, {34, -8}, {84, 84}, {0, 0.5f});
    icon.AddComponent<engine::Image>("ui/icon_play").raycastTarget = false;
    // The text starts at 110, beside the icon, and its width of playSize.x - 130 leaves 20 pixels
    // free at the right edge.
    GameObject& label = PopupWidgets::Element(play, "label", {0, 0}, {110, 6}, {layout.playSize.x - 130, 96}, {0, 0});
    PopupWidgets::Label(label, "PLAY", layout.playTextSize).outlineWidth = 5;
    return play.AddComponent<engine::Button>();
}

// A 1280 x 720 frame pinned to a point of the screen's safe area: the composition in the
// middle, the coins at the top-left corner and the small buttons at the top-right keep their
// places in the frame at any screen shape.
GameObject& Frame(GameObject& canvas, const std::string& name, engine::Vector2 anchor) {
    // The anchor is passed a second time as the pivot, so like points meet: {1, 0} puts the
    // frame's top-right corner on the top-right of the area, {0.5, 0.5} its middle on the middle.
    GameObject& frame = PopupWidgets::Element(
        canvas, name, anchor, {0, 0}, {engine::Graphics::kLogicalWidth, engine::Graphics::kLogicalHeight}, anchor);
    frame.GetComponent<engine::RectTransform>()->fitSafeArea = true;
    return frame;
}

}  // namespace

void MainMenuScene::Register(engine::Engine& engine, std::optional<HeroRig> rig, MenuOptions options) {
    MenuArt::RegisterDigitFont(engine);
    PanelSettingsTemplate::Register(engine);
    // A daily-login template registered earlier is left in place and not replaced.
    if (!engine.templates().Has(PanelDailyLoginController::path)) PanelDailyLoginTemplate::Register(engine);
    engine.scenes().Register(SceneNames::MainMenu, [rig = std::move(rig), options](engine::Scene& scene) { Build(scene, rig, options); });
}

MainMenuController& MainMenuScene::Build(engine::Scene& scene, const std::optional<HeroRig>& rig,
                                         const MenuOptions& options) {
    const MainMenuLayout layout;
    // Made before the controller goes live, whose Start plays the menu music through
    // SoundController.
    SoundController::Create(scene.engine());
    MenuArt::Backdrop(scene, "overworld");
    MenuArt::Ground(scene, "overworld", -6.4f - 0.28f, layout.groundTop, 25, true);
    Hero(scene, rig, layout);
    Blocks(scene, layout);

    GameObject& screen = scene.CreateObject("canvas");
    screen.AddComponent<engine::Canvas>();
    GameObject& canvas = Frame(screen, "middle", {0.5f, 0.5f});
    GameObject& topLeft = Frame(screen, "top left", {0, 0});
    GameObject& topRight = Frame(screen, "top right", {1, 0});
    Logo(canvas, layout);
    engine::Text& coins = MenuArt::CoinCounter(topLeft, layout.coinsTopLeft);
    coins.gameObject().AddComponent<CoinLabel>();

    GameObject& controllerObject = scene.CreateObject("MainMenuController");
    controllerObject.SetActive(false);
    auto& menu = controllerObject.AddComponent<MainMenuController>();
    menu.buttonPlay = &PlayButton(canvas, layout);

    // Button 0 sits at bottomRowLeft and each next one bottomRowGap further right, so button 3 is
    // three gaps along.
    auto rowX = [&](int index) { return layout.bottomRowLeft + layout.bottomRowGap * static_cast<float>(index); };
    const float y = layout.bottomRowY;
    // The character shop's button comes first: until a skin was drawn it is hidden, and
    // the row keeps no hole in its middle.
    menu.buttonSkin = &MenuArt::RoundButton(canvas, "skins", "ui/button_round_blue", "hero/skin0/normal/head",
                                            {rowX(0), y}, layout.roundSize, "HEROES");
    menu.buttonShop = &MenuArt::RoundButton(canvas, "shop", "ui/button_round_blue", "ui/icon_shop", {rowX(1), y},
                                            layout.roundSize, "SHOP");
    menu.buttonDailyLogin = &MenuArt::RoundButton(canvas, "daily", "ui/button_round_blue", "ui/icon_calendar",
                                                  {rowX(2), y}, layout.roundSize, "DAILY");
    // The last argument hands back the label's text, where the controller writes the countdown or
    // "Free".
    menu.buttonFreeCoin = &MenuArt::RoundButton(canvas, "free coins", "ui/button_round_green", "ui/icon_video",
                                                {rowX(3), y}, layout.roundSize, "Free", &menu.textFreeCoin);
    // The corner buttons are placed from the right edge of the 1280-pixel frame with a 36-pixel
    // margin, at 0.5, 1.6, 2.7 and 3.8 times roundSize. Each step is 1.1 sizes and a button 0.8,
    // which leaves 0.3 between neighbours; a roundSize of 100 would give 1194, 1084, 974 and 864.
    menu.buttonRate =
        &MenuArt::RoundButton(topRight, "rate", "ui/button_round_blue", "ui/icon_star",
                              {1280 - 36 - layout.roundSize * 0.5f, layout.topRowY}, layout.roundSize * 0.8f, "");
    menu.buttonSound =
        &MenuArt::RoundButton(topRight, "sound", "ui/button_round_blue", "ui/icon_sound_on",
                              {1280 - 36 - layout.roundSize * 1.6f, layout.topRowY}, layout.roundSize * 0.8f, "");
    // The icon child is found by its name, so RoundButton has to keep calling it "icon". The
    // controller sets this image's sprite in Start, whichever one the button was made with.
    menu.imageSound =
        menu.buttonSound->gameObject().transform().Find("icon")->gameObject().GetComponent<engine::Image>();

    menu.buttonSettings =
        &MenuArt::RoundButton(topRight, "settings", "ui/button_round_blue", "ui/icon_settings",
                              {1280 - 36 - layout.roundSize * 2.7f, layout.topRowY}, layout.roundSize * 0.8f, "");

    // Left of the settings button, as far from it as it is from sound, away from the row players use.
    if (options.cheatButton) {
        menu.buttonCheat = &MenuArt::RoundButton(topRight, "cheat", "ui/button_round_yellow", "ui/icon_coin",
                                                 {1280 - 36 - layout.roundSize * 3.8f, layout.topRowY},
                                                 layout.roundSize * 0.8f, "cheat");
    }

    // These two are built with the scene; the three below are only named by template and made when
    // first opened.
    menu.panelNewUpdate = &MenuPanels::BuildNewUpdate(scene).gameObject();
    menu.panelCheat = &MenuPanels::BuildCheat(scene).gameObject();
    menu.panelShopTemplate = shopTemplate;
    menu.panelSkinTemplate = skinTemplate;
    menu.panelDailyLoginTemplate = dailyLoginTemplate;
    // Made panels go under the whole canvas and not under a frame, so stretching them covers the
    // full screen at any shape.
    menu.panelParent = &screen.transform();
    controllerObject.SetActive(true);
    return menu;
}

}  // namespace game
