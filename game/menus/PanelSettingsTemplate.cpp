/*
 * Builds the settings panel's object tree in code and hands its widgets to the PanelSettings
 * component. Build lays out two columns of rows: steppers and switches on the left, one key row
 * per bindable action on the right with the reset button beneath them. StepperRow and SwitchRow
 * put together a caption and controls from the same two helpers and return the pointers that
 * PanelSettings later listens to and updates. Texts and sprites set here are starting values,
 * which PanelSettings::Refresh replaces with the saved state.
 */
#include "game/menus/PanelSettingsTemplate.h"

#include <string>

#include "game/menus/PanelSettings.h"
#include "game/menus/PopupWidgets.h"
#include "game/player/KeyBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// The place of one row, passed to the helpers that fill it. It holds references to the panel and
// the layout, so it must not outlive them; Build uses its rows before its local layout goes away.
struct Row {
    GameObject& panel;
    const PanelSettingsLayout& layout;
    float column;  // x of the caption's left edge, from the panel's left edge
    float top;     // y of the row's top, from the panel's top edge

    // Captions and controls are placed by this line, so parts of different heights stay level: a
    // top of 100 and a row height of 50 give 125.
    float centreY() const { return top + layout.rowHeight * 0.5f; }
};

// A caption in ink at the row's left.
void Caption(const Row& row, const std::string& text) {
    // The last pair makes the given point the middle of the box's left edge, so the text starts
    // exactly at the column.
    GameObject& box = PopupWidgets::Element(row.panel, text + " caption", {0, 0}, {row.column, row.centreY()},
                                            {row.layout.captionWidth, row.layout.rowHeight}, {0, 0.5f});
    engine::Text& label = PopupWidgets::Label(box, text, row.layout.captionSize);
    label.color = PopupWidgets::kInk;
    label.outlineWidth = 0;
    label.align = engine::TextAlign::Left;
}

// A button with a label on it, its left edge at `x` from the panel's left edge.
PopupButton Control(const Row& row, const std::string& name, const std::string& sprite, float x, Vector2 size,
                    const std::string& text) {
    GameObject& object = PopupWidgets::Element(row.panel, name, {0, 0}, {x, row.centreY()}, size, {0, 0.5f});
    object.AddComponent<engine::Image>(sprite);
    PopupButton made;
    made.button = &object.AddComponent<engine::Button>();
    // The label is inset by 6 on both sides, hence the width less 12: a button 100 wide gets a
    // label from 6 to 94. It covers 84% of the height, starting 2 from the top.
    GameObject& face = PopupWidgets::Element(object, "label", {0, 0}, {6, 2}, {size.x - 12, size.y * 0.84f}, {0, 0});
    made.label = &PopupWidgets::Label(face, text, row.layout.controlTextSize);
    return made;
}

// Sets caption, minus, value and plus side by side without gaps. With a caption 200 wide, steps of
// 50 and a value of 90, the parts after the caption start at 200, 250 and 340 from the column. The
// value's text stays empty until Refresh writes the percentage.
PanelSettings::Stepper StepperRow(const Row& row, const std::string& caption) {
    Caption(row, caption);
    const PanelSettingsLayout& layout = row.layout;
    const float lessX = row.column + layout.captionWidth;
    PanelSettings::Stepper stepper;
    stepper.less = Control(row, caption + " less", "ui/button_blue", lessX, layout.stepSize, "-").button;
    GameObject& value =
        PopupWidgets::Element(row.panel, caption + " value", {0, 0}, {lessX + layout.stepSize.x, row.centreY()},
                              {layout.valueWidth, layout.rowHeight}, {0, 0.5f});
    stepper.value = &PopupWidgets::Label(value, "", layout.controlTextSize);
    stepper.value->color = PopupWidgets::kInk;
    stepper.value->outlineWidth = 0;
    stepper.more = Control(row, caption + " more", "ui/button_blue", lessX + layout.stepSize.x + layout.valueWidth,
                           layout.stepSize, "+")
                       .button;
    return stepper;
}

PanelSettings::Switch SwitchRow(const Row& row, const std::string& caption) {
    Caption(row, caption);
    const PopupButton button = Control(row, caption + " switch", "ui/button_green",
                                       row.column + row.layout.captionWidth, row.layout.switchSize, "ON");
    PanelSettings::Switch made;
    made.button = button.button;
    // The face is the image that Control put on the button's own object, so Refresh can swap its
    // sprite between on and off. This relies on Control adding an image there.
    made.face = button.button->gameObject().GetComponent<engine::Image>();
    made.label = button.label;
    return made;
}

}  // namespace

void PanelSettingsTemplate::Register(engine::Engine& engine) {
    // A second call finds the path taken and leaves the first registration in place.
    if (!engine.templates().Has(PanelSettings::path)) engine.templates().Register(PanelSettings::path, &Build);
}

void PanelSettingsTemplate::Build(GameObject& root) {
    const PanelSettingsLayout layout;
    root.SetName("PanelSettings");
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "SETTINGS";

    // PanelSettings::Awake connects the widgets it finds set at that time, so the pointers and key
    // rows below must be filled before it runs.
    auto& settings = root.AddComponent<PanelSettings>();
    // Rows are numbered from 0 downwards, so row 3 starts three row heights below rowsTop.
    auto leftRow = [&](int index) {
        return Row{panel, layout, layout.leftColumn, layout.rowsTop + layout.rowHeight * static_cast<float>(index)};
    };
    settings.music = StepperRow(leftRow(0), "MUSIC");
    settings.music.less->isDefaultFocus = true;  // the keys start at the top left, as the eye does
    settings.effects = StepperRow(leftRow(1), "EFFECTS");
    settings.controlSize = StepperRow(leftRow(2), "BUTTON SIZE");
    settings.controlOpacity = StepperRow(leftRow(3), "BUTTON OPACITY");
    settings.classicJump = SwitchRow(leftRow(4), "CLASSIC JUMP");
    settings.screenShake = SwitchRow(leftRow(5), "SCREEN SHAKE");
    settings.flashes = SwitchRow(leftRow(6), "FLASHES");

    int index = 0;
    // The rows follow the order of KeyBindings::Actions, and a new action there gets its own row
    // without a change here. The default key is just the first text on the button.
    for (const KeyAction& action : KeyBindings::Actions()) {
        const Row row{panel, layout, layout.rightColumn,
                      layout.rowsTop + layout.rowHeight * static_cast<float>(index++)};
        Caption(row, std::string(action.label) + " KEY");
        const PopupButton key = Control(row, std::string(action.name) + " key", "ui/button_yellow",
                                        row.column + layout.captionWidth, layout.keySize, action.defaultKeyName);
        // The stored name is what Refresh compares with the actions and what OnClickKey receives,
        // so it has to be action.name and not the label shown to the player.
        settings.keys.push_back({action.name, key.button, key.label});
    }
    // After the loop, index equals the number of key rows, so the reset row lands right below the
    // last one: five actions fill rows 0 to 4 and reset takes row 5.
    const Row resetRow{panel, layout, layout.rightColumn,
                       layout.rowsTop + layout.rowHeight * static_cast<float>(index)};
    settings.buttonResetKeys = Control(resetRow, "reset keys", "ui/button_blue", resetRow.column + layout.captionWidth,
                                       layout.keySize, "RESET")
                                   .button;
    Caption(resetRow, "ALL KEYS");

    // Hung from the middle of the panel's bottom edge, hence the negative offset to move it up.
    // Taking 120 off the width leaves 60 free on either side.
    GameObject& hint = PopupWidgets::Element(panel, "hint", {0.5f, 1}, {0, -layout.hintBottom},
                                             {layout.panelSize.x - 120, 40}, {0.5f, 1});
    settings.textHint = &PopupWidgets::Label(hint, "", layout.hintSize);
    settings.textHint->color = PopupWidgets::kInk;
    settings.textHint->outlineWidth = 0;

    settings.buttonClose = &PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);
}

}  // namespace game
