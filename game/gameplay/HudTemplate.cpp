/*
 * Builds the level's HUD in code. Register comes first and supplies the digit font and the pause
 * and settings templates; Build then creates the objects, stores the panels and buttons in
 * GUIManager and returns the labels and controls in HudParts for the caller to connect. Small
 * helpers make the repeated pieces, such as plates, counters and thumb controls, from sizes in
 * HudLayout. Counters and controls share one canvas fitted to the safe area, while the hurt glow,
 * the time-out banner and the pause panel hang directly under the root.
 */
#include "game/gameplay/HudTemplate.h"

#include "game/menus/PanelSettingsTemplate.h"

#include <string>
#include <vector>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/HurtFlash.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/PanelIngame.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelPauseTemplate.h"
#include "game/gameplay/PauseKeys.h"
#include "game/menus/PopupWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Register and Digits must use the same font name, so it is kept in one place.
constexpr const char* kDigits = "digits";
// Weapon ids from 0 up to one below this number have an icon.
constexpr int kWeaponIcons = 6;

engine::Image& Picture(GameObject& object, const std::string& sprite) {
    auto& image = object.AddComponent<engine::Image>(sprite);
    // Pictures let touches through, so an icon or plate never takes a press meant for the touch
    // area around it.
    image.raycastTarget = false;
    return image;
}

// A dark rounded plate along the top: `at` is its left x (or, right-anchored, its right edge
// from the screen's right) and its width.
GameObject& Plate(GameObject& canvas, const HudLayout& layout, const std::string& name, Vector2 at, bool fromRight) {
    // The flag moves both the anchor and the pivot to the right edge, so a right-hand plate keeps
    // its distance from that side on any screen width and a greater width grows leftwards. Note
    // that the second part of `at` is a width, not a height.
    GameObject& plate = PopupWidgets::Element(canvas, name, {fromRight ? 1.0f : 0.0f, 0}, {at.x, layout.barTop},
                                              {at.y, layout.plateHeight}, {fromRight ? 1.0f : 0.0f, 0});
    engine::Image& image = Picture(plate, "ui/hud_plate");
    // Slicing keeps the rounded ends in shape while plates of different widths stretch only their
    // middle.
    image.type = engine::Image::Type::Sliced;
    image.sliceBorder = layout.plateSliceBorder;
    return plate;
}

engine::Text& Digits(GameObject& parent, const HudLayout& layout, Vector2 at, Vector2 box, engine::TextAlign align) {
    GameObject& object = PopupWidgets::Element(parent, "digits", {0, 0}, at, box, {0, 0});
    auto& text = object.AddComponent<engine::Text>();
    // This font has glyphs for digits and a few signs only, so letters other than x belong in a
    // normal label.
    text.font = kDigits;
    text.fontSize = layout.digitsSize;
    text.align = align;
    text.raycastTarget = false;
    return text;
}

// A coin or life counter: the icon at the plate's left and "x" + the count beside it.
engine::Text& Counter(GameObject& canvas, const HudLayout& layout, const std::string& name, Vector2 at,
                      const std::string& icon) {
    GameObject& plate = Plate(canvas, layout, name, at, false);
    // Centres the icon in the plate's height. With a plate 64 high and 200 wide and an icon of 48,
    // the inset is 8, the icon starts at 10, the text at 64, and the text box is 200 - 64 - 16 =
    // 120 wide.
    const float inset = (layout.plateHeight - layout.iconSize) * 0.5f;
    GameObject& picture =
        PopupWidgets::Element(plate, "icon", {0, 0}, {inset + 2, inset}, {layout.iconSize, layout.iconSize}, {0, 0});
    Picture(picture, icon);
    const float textLeft = inset + layout.iconSize + 8;
    return Digits(plate, layout, {textLeft, 10}, {at.y - textLeft - 16, layout.plateHeight - 20},
                  engine::TextAlign::Left);
}

// A round blue button of the top bar with an icon, in a touch area larger than its picture.
engine::Button& MenuButton(GameObject& canvas, const HudLayout& layout, const std::string& name, float left,
                           const std::string& icon) {
    GameObject& area = PopupWidgets::Element(canvas, name, {0, 0}, {left, 0}, layout.menuButtonArea, {0, 0});
    area.AddComponent<engine::Image>();  // no picture: the touch area
    const Vector2 size{layout.menuButtonSize, layout.menuButtonSize};
    GameObject& disc = PopupWidgets::Element(area, "button", {0.5f, 0.5f}, {0, 0}, size, {0.5f, 0.5f});
    engine::Image& base = Picture(disc, "ui/button_round_blue");
    // The symbol takes 60 percent of the disc and sits slightly above its middle: for a disc of
    // 100 it is 60 wide and raised by 4, since y grows downwards.
    GameObject& symbol =
        PopupWidgets::Element(disc, "icon", {0.5f, 0.5f}, {0, -size.y * 0.04f}, size * 0.6f, {0.5f, 0.5f});
    Picture(symbol, icon);
    auto& button = area.AddComponent<engine::Button>();
    // The touch area has no picture of its own, so the press has to show on the disc.
    button.targetGraphic = &base;
    return button;
}

// The pieces of one thumb control that are needed after it is built: the area takes the touches,
// the picture can be faded as a whole, and the icon can be exchanged. The scene owns all three.
struct ThumbControl {
    GameObject* area = nullptr;
    engine::CanvasGroup* picture = nullptr;
    engine::Image* icon = nullptr;
};

// A thumb control: an invisible touch area (`at`: left, and top above the screen's bottom,
// from the left or right edge) holding the see-through disc with its icon at `centre`.
ThumbControl Thumb(GameObject& panel, const HudLayout& layout, const std::string& name, Vector2 at, Vector2 areaSize,
                   bool fromRight, Vector2 centre, float size, const std::string& icon) {
    ThumbControl made;
    // The pivot stays at the top left even for the right-hand edge, so there `at.x` has to be
    // negative to land on the screen. The height is negated because it is given upwards from the
    // bottom: 300 puts the area's top 300 above the edge.
    made.area = &PopupWidgets::Element(panel, name, {fromRight ? 1.0f : 0.0f, 1}, {at.x, -at.y}, areaSize, {0, 0});
    made.area->AddComponent<engine::Image>();  // no picture: the touch area
    GameObject& disc = PopupWidgets::Element(*made.area, "picture", {0, 0}, centre, {size, size}, {0.5f, 0.5f});
    // A group on the disc fades the base and the icon together.
    made.picture = &disc.AddComponent<engine::CanvasGroup>();
    Picture(disc, "ui/control_base");
    GameObject& symbol =
        PopupWidgets::Element(disc, "icon", {0.5f, 0.5f}, {0, 0}, Vector2{size, size} * layout.iconShare, {0.5f, 0.5f});
    made.icon = &Picture(symbol, icon);
    return made;
}

// Thumb controls follow the finger and show a press by darkening, not by shrinking, so their
// touch areas stay where the thumb expects them.
template <typename Control>
Control& Make(const ThumbControl& thumb) {
    // Works for any control type with these three settings, here PointerHandler and Button. The
    // disc is looked up through the picture group because the area's own image is invisible.
    auto& control = thumb.area->AddComponent<Control>();
    control.pressOnSlide = true;
    control.pressedScale = 1.0f;
    control.targetGraphic = thumb.picture->gameObject().GetComponent<engine::Image>();
    return control;
}

engine::Button& ActionButton(const ThumbControl& thumb) {
    auto& button = Make<engine::Button>(thumb);
    // The action fires when the thumb goes down rather than when it lifts, so a jump or shot is
    // not delayed by the length of the touch.
    button.clickOnPress = true;
    return button;
}

// One side's thumb controls, in a reference-sized frame pinned to the screen's bottom-left or
// -right corner: scaling the frame scales the cluster from that corner.
GameObject& Cluster(GameObject& panel, const std::string& name, bool right) {
    // The same corner serves as anchor and pivot, which is what keeps the cluster in place there
    // when it is scaled.
    const Vector2 corner{right ? 1.0f : 0.0f, 1.0f};
    return PopupWidgets::Element(panel, name, corner, {0, 0},
                                 {engine::Graphics::kLogicalWidth, engine::Graphics::kLogicalHeight}, corner);
}

// Each control is made in two steps: Thumb creates its objects, then Make or ActionButton adds the
// part that reacts to touch. The results go to OnScreenControls, and those GUIManager also steers
// are shared with it, so both hold pointers to the same buttons.
void BuildControls(GameObject& canvas, const HudLayout& layout, GUIManager& gui) {
    GameObject& panel = canvas.engine().CreateObject("panelController", &canvas.transform());
    panel.AddComponent<engine::RectTransform>().Stretch();
    auto& controls = panel.AddComponent<OnScreenControls>();
    gui.panelController = &panel;
    GameObject& leftHand = Cluster(panel, "left hand", false);
    GameObject& rightHand = Cluster(panel, "right hand", true);
    // Holding the two frames apart lets each side be scaled from its own corner.
    controls.clusters = {&leftHand.transform(), &rightHand.transform()};

    const ThumbControl left = Thumb(leftHand, layout, "left", layout.leftArea, layout.leftAreaSize, false,
                                    layout.leftPicture, layout.directionSize, "ui/icon_arrow_left");
    const ThumbControl right = Thumb(leftHand, layout, "right", layout.rightArea, layout.rightAreaSize, false,
                                     layout.rightPicture, layout.directionSize, "ui/icon_arrow_right");
    const ThumbControl pipe = Thumb(leftHand, layout, "pipe", layout.pipeArea, layout.pipeAreaSize, false,
                                    layout.pipePicture, layout.pipeSize, "ui/icon_arrow_down");
    const ThumbControl fire = Thumb(rightHand, layout, "fire", layout.fireArea, layout.fireAreaSize, true,
                                    layout.firePicture, layout.fireSize, "ui/icon_weapon0");
    const ThumbControl jump = Thumb(rightHand, layout, "jump", layout.jumpArea, layout.jumpAreaSize, true,
                                    layout.jumpPicture, layout.jumpSize, "ui/icon_arrow_up");
    // The directions are held down, so they are pointer handlers without a click; pipe, fire and
    // jump are single actions and become buttons.
    controls.buttonLeft = &Make<engine::PointerHandler>(left);
    controls.buttonRight = &Make<engine::PointerHandler>(right);
    controls.buttonPipe = &ActionButton(pipe);
    controls.buttonFire = &ActionButton(fire);
    controls.buttonJump = &ActionButton(jump);
    controls.pictures = {left.picture, right.picture, pipe.picture, fire.picture, jump.picture};
    // Pairs a control's touch area and picture with two sets of places: one for the screen corners
    // and one for the side margins. Both rectangles are needed because the area and the disc
    // inside it are placed separately.
    auto spot = [](const ThumbControl& thumb, OnScreenControls::Placement corner, OnScreenControls::Placement margin) {
        return OnScreenControls::Spot{thumb.area->GetComponent<engine::RectTransform>(),
                                      thumb.picture->gameObject().GetComponent<engine::RectTransform>(), corner,
                                      margin};
    };
    // Pipe has no entry, so no margin place is given for it.
    controls.spots = {
        spot(left, {layout.leftArea, layout.leftAreaSize, layout.leftPicture},
             {layout.leftMarginArea, layout.leftMarginAreaSize, layout.leftMarginPicture}),
        spot(right, {layout.rightArea, layout.rightAreaSize, layout.rightPicture},
             {layout.rightMarginArea, layout.rightMarginAreaSize, layout.rightMarginPicture}),
        spot(jump, {layout.jumpArea, layout.jumpAreaSize, layout.jumpPicture},
             {layout.jumpMarginArea, layout.jumpMarginAreaSize, layout.jumpMarginPicture}),
        spot(fire, {layout.fireArea, layout.fireAreaSize, layout.firePicture},
             {layout.fireMarginArea, layout.fireMarginAreaSize, layout.fireMarginPicture}),
    };
    controls.marginWidth = layout.marginClusterWidth;

    gui.buttonPipe = controls.buttonPipe;
    gui.buttonFire = controls.buttonFire;
    // This group sits on the fire button's area, apart from the one on its disc. GUIManager dims
    // this one when the hero cannot fire, while the disc's group belongs to OnScreenControls, so
    // neither overwrites the other's value.
    gui.canvasButtonFire = &fire.area->AddComponent<engine::CanvasGroup>();
    gui.iconBullet = fire.icon;
    // Emptied first so that each position equals its weapon id, which SetIconBullet relies on:
    // entry 3 has to be "ui/icon_weapon3".
    gui.spriteBullet.clear();
    for (int weapon = 0; weapon < kWeaponIcons; ++weapon) {
        gui.spriteBullet.push_back("ui/icon_weapon" + std::to_string(weapon));
    }
    // Shown by the hero's pipe detector while the hero stands in an entry pipe; by the power
    // state for the fire button.
    pipe.area->SetActive(false);
    fire.area->SetActive(false);
}

// Over the world and under the counters and controls (a canvas of its own just below the
// HUD's); the whole screen, not only its safe area, glows.
void BuildHurtFlash(GameObject& root, const HudLayout& layout, GUIManager& gui) {
    GameObject& holder = root.engine().CreateObject("hurt flash", &root.transform());
    holder.AddComponent<engine::RectTransform>().Stretch();
    holder.AddComponent<engine::Canvas>().sortingOrder = layout.hudSortingOrder - 1;
    auto& flash = holder.AddComponent<HurtFlash>();
    GameObject& glow = root.engine().CreateObject("glow", &holder.transform());
    glow.AddComponent<engine::RectTransform>().Stretch();
    flash.glow = &Picture(glow, "ui/hurt_flash");
    // Only the child is switched off. The holder with the HurtFlash component stays active and can
    // turn the glow on when a hit comes.
    glow.SetActive(false);
    gui.hurtFlash = &flash;
}

void BuildTopBar(GameObject& canvas, const HudLayout& layout, GUIManager& gui, HudParts& parts) {
    gui.buttonPause = &MenuButton(canvas, layout, "pause", layout.menuButtonLeft, "ui/icon_pause");
    // The shop's touch area begins exactly where the pause area ends: with a left of 20 and an
    // area 100 wide it starts at 120, so the two never overlap.
    gui.buttonShop =
        &MenuButton(canvas, layout, "shop", layout.menuButtonLeft + layout.menuButtonArea.x, "ui/icon_shop");
    parts.textCoin = &Counter(canvas, layout, "coins", layout.coinPlate, "ui/icon_coin");
    parts.textLive = &Counter(canvas, layout, "lives", layout.lifePlate, "ui/icon_life");

    GameObject& world = Plate(canvas, layout, "world", layout.worldPlate, true);
    // The text box leaves 16 free at each side and 8 above and below; a plate 240 wide leaves 208
    // for the name.
    GameObject& worldBox = PopupWidgets::Element(world, "text", {0, 0}, {16, 8},
                                                 {layout.worldPlate.y - 32, layout.plateHeight - 16}, {0, 0});
    // An ordinary label, because names such as "Hidden World" need letters the digit font lacks.
    // It stays empty until GamePlayController::RefreshData writes to it.
    parts.textWorld = &PopupWidgets::Label(worldBox, "", layout.worldTextSize);

    GameObject& time = Plate(canvas, layout, "time", layout.timePlate, true);
    GameObject& caption =
        PopupWidgets::Element(time, "caption", {0, 0}, {18, 10}, {70, layout.plateHeight - 20}, {0, 0});
    engine::Text& captionText = PopupWidgets::Label(caption, "TIME", layout.timeCaptionSize);
    captionText.align = engine::TextAlign::Left;
    // The digits start at 92, just after the caption's end at 88, and stop 16 short of the plate's
    // edge: a plate of 220 gives them 112. Right alignment keeps the last digit in place when the
    // time drops from 100 to 99.
    parts.textTime =
        &Digits(time, layout, {92, 10}, {layout.timePlate.y - 108, layout.plateHeight - 20}, engine::TextAlign::Right);
}

// "TIME UP!" on the ribbon over a lightly dimmed world, for the second before the death decision.
GameObject& BuildTimeOut(GameObject& root, const HudLayout& layout) {
    GameObject& banner = root.engine().CreateObject("panelTimeOut", &root.transform());
    banner.AddComponent<engine::RectTransform>().Stretch();
    // A canvas with its own sorting order lets the banner be layered separately from the HUD, and
    // being under the root it dims the full screen, not just the safe area.
    banner.AddComponent<engine::Canvas>().sortingOrder = layout.timeOutSortingOrder;
    PopupWidgets::Shade(banner, layout.timeOutShade);
    GameObject& ribbon =
        PopupWidgets::Element(banner, "ribbon", {0.5f, 0.5f}, {0, 0}, layout.timeOutRibbon, {0.5f, 0.5f});
    engine::Image& band = Picture(ribbon, "ui/ribbon");
    band.type = engine::Image::Type::Sliced;
    band.sliceBorder = 96;
    // The band of the art is its upper three quarters; the tails hang below.
    GameObject& title = PopupWidgets::Element(
        ribbon, "title", {0.5f, 0}, {0, 8}, {layout.timeOutRibbon.x - 160, layout.timeOutRibbon.y * 0.68f}, {0.5f, 0});
    PopupWidgets::Label(title, "TIME UP!", layout.timeOutTextSize);
    // Hidden until GUIManager::TimeOut shows it.
    banner.SetActive(false);
    return banner;
}

}  // namespace

// Has to run before Build, which looks up the pause panel's template and makes texts that use the
// digit font.
void HudTemplate::Register(engine::Engine& engine) {
    engine::SpriteFont digits;
    for (char c = '0'; c <= '9'; ++c) digits.glyphs[c] = std::string("ui/digits/digit") + c;
    // Needed by the coin and life counters, whose text is an x followed by the number.
    digits.glyphs['x'] = "ui/digits/x";
    digits.glyphs[':'] = "ui/digits/colon";
    digits.glyphs['-'] = "ui/digits/minus";
    digits.glyphs['/'] = "ui/digits/slash";
    digits.spacing = 2;
    engine::UiSystem::Of(engine).RegisterSpriteFont(kDigits, digits);
    PanelPauseTemplate::Register(engine);
    PanelSettingsTemplate::Register(engine);
}

HudParts HudTemplate::Build(GameObject& root) {
    const HudLayout layout;
    HudParts parts;
    root.SetName("HUD");
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<PanelIngame>();
    root.AddComponent<PauseKeys>();
    // The manager is created first with empty members; the build steps below fill them in through
    // this reference.
    GUIManager& gui = root.AddComponent<GUIManager>();
    parts.guiManager = &gui;

    GameObject& canvas = root.engine().CreateObject("HUD canvas", &root.transform());
    // The counters and the thumb controls keep clear of a notch or rounded corners.
    canvas.AddComponent<engine::RectTransform>().Stretch();
    canvas.GetComponent<engine::RectTransform>()->fitSafeArea = true;
    auto& hudCanvas = canvas.AddComponent<engine::Canvas>();
    hudCanvas.sortingOrder = layout.hudSortingOrder;
    hudCanvas.navigable = false;  // the keys steer the hero here; Escape opens the pause panel
    BuildHurtFlash(root, layout, gui);
    BuildTopBar(canvas, layout, gui, parts);
    BuildControls(canvas, layout, gui);
    // The search includes inactive objects, so the controls are found whatever their state; it
    // must follow BuildControls, which creates them.
    parts.controls = canvas.GetComponentInChildren<OnScreenControls>(true);

    gui.panelTimeOut = &BuildTimeOut(root, layout);
    if (root.engine().templates().Has(PanelPause::path)) {
        gui.panelPause = root.engine().Instantiate(PanelPause::path, &root.transform());
        // The pause panel is made once, ahead of time, and kept switched off so that the level
        // does not open paused; OnClickPause only has to switch it on.
        if (gui.panelPause != nullptr) gui.panelPause->SetActive(false);
    } else {
        engine::Log::Error("HudTemplate: no template \"", PanelPause::path, "\"; the game has no pause panel");
    }
    return parts;
}

}  // namespace game
