/*
 * Registers and builds the pause panel's object tree, from the dimmed root down to the framed
 * panel and its buttons. Build takes every size from PanelPauseLayout, has Round make the four
 * round buttons, and stores the resulting pointers in the PanelPause component it puts on the
 * root. No click is bound here: the component only receives the pointers.
 */
#include "game/gameplay/PanelPauseTemplate.h"

#include <string>

#include "game/gameplay/PanelPause.h"
#include "game/menus/PopupWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Plain pointers to components that live on the button's game objects; the struct owns neither.
struct RoundButton {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
};

// A round button with its icon, and its caption in ink under it; `x` is its centre from the
// panel's middle.
RoundButton Round(engine::GameObject& panel, const PanelPauseLayout& layout, const std::string& name, float x,
                  const std::string& base, const std::string& icon, const std::string& caption) {
    const engine::Vector2 size{layout.roundSize, layout.roundSize};
    // Anchor and pivot are both the top middle, so y counts down from the panel's top edge and x
    // is the button's centre.
    engine::GameObject& object = PopupWidgets::Element(panel, name, {0.5f, 0}, {x, layout.roundTop}, size, {0.5f, 0});
    object.AddComponent<engine::Image>(base);
    // The face of the art is its upper part; the lip hangs below.
    engine::GameObject& picture = PopupWidgets::Element(object, "icon", {0.5f, 0.5f}, {0, -layout.roundSize * 0.04f},
                                                        size * layout.iconShare, {0.5f, 0.5f});
    RoundButton made;
    made.icon = &picture.AddComponent<engine::Image>(icon);
    // The icon lies over the button's face; as a raycast target it would stand between a press and
    // the button's own image.
    made.icon->raycastTarget = false;
    made.button = &object.AddComponent<engine::Button>();

    // The caption is a child of the panel, not of the button, so it repeats `x` and must be moved
    // along with it. Its top is 92 + 124 + 6 = 222.
    engine::GameObject& label = PopupWidgets::Element(
        panel, name + " caption", {0.5f, 0}, {x, layout.roundTop + layout.roundSize + 6}, layout.captionBox, {0.5f, 0});
    engine::Text& text = PopupWidgets::Label(label, caption, layout.captionSize);
    text.color = PopupWidgets::kInk;
    text.outlineWidth = 0;
    return made;
}

}  // namespace

void PanelPauseTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(PanelPause::path, &PanelPauseTemplate::Build);
}

void PanelPauseTemplate::Build(engine::GameObject& root) {
    const PanelPauseLayout layout;
    root.SetName("PanelPause");
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    engine::GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "PAUSED";

    // Added before the buttons are made, because the sound button takes its first icon from
    // spriteSoundOn.
    auto& pause = root.AddComponent<PanelPause>();
    // Centre to centre, 124 + 52 = 176: the four buttons sit at -264, -88, 88 and 264, and
    // captions 170 wide do not overlap.
    const float step = layout.roundSize + layout.roundGap;
    const RoundButton home = Round(panel, layout, "home", -1.5f * step, "ui/button_round_blue", "ui/icon_home", "HOME");
    const RoundButton sound =
        Round(panel, layout, "sound", -0.5f * step, "ui/button_round_blue", pause.spriteSoundOn, "SOUND");
    const RoundButton settings =
        Round(panel, layout, "settings", 0.5f * step, "ui/button_round_blue", "ui/icon_settings", "SETTINGS");
    const RoundButton rate = Round(panel, layout, "rate", 1.5f * step, "ui/button_round_yellow", "ui/icon_star", "RATE US");
    pause.buttonSettings = settings.button;
    pause.buttonHome = home.button;
    pause.buttonSound = sound.button;
    pause.imageSound = sound.icon;
    pause.buttonRate = rate.button;

    PopupButton resume = PopupWidgets::LabelledButton(panel, "resume", "ui/button_green", {0, -layout.resumeBottom},
                                                      layout.resumeSize, layout.resumeTextSize);
    resume.label->text = "RESUME";
    pause.buttonResume = resume.button;
}

}  // namespace game
