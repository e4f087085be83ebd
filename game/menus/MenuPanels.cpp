/*
 * Builds the update notice and the cheat panel from code and wires their widgets to the components
 * that run them. Both start from Frame, which makes a switched-off root with canvas, shade, panel
 * and ribbon; the builder then fills the panel and puts the controlling component on the root. The
 * root is still off when the builder returns, so showing it is left to the caller.
 */
#include "game/menus/MenuPanels.h"

#include "game/menus/PanelCheat.h"
#include "game/menus/PanelNewUpdate.h"
#include "game/menus/PopupWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

using engine::GameObject;

// The dimmed screen and the framed panel with its ribbon, in an inactive root.
GameObject& Frame(engine::Scene& scene, const char* name, const char* title, const MenuPanelsLayout& layout) {
    // Returns the inner panel, as that is where content goes. The builders reach the root as the
    // panel's parent, so the panel must stay a direct child of it.
    GameObject& root = scene.CreateObject(name);
    root.SetActive(false);
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    // The shade is made before the panel, so it lies beneath the panel and above the menu.
    PopupWidgets::Shade(root, layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.sliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = title;
    return panel;
}

engine::Button& ArrowButton(GameObject& panel, const char* name, float centreX, bool pointsLeft,
                            const MenuPanelsLayout& layout) {
    GameObject& object = PopupWidgets::Element(panel, name, {0.5f, 0}, {centreX, layout.choiceTop},
                                               {layout.arrowSize, layout.arrowSize}, {0.5f, 0.5f});
    object.AddComponent<engine::Image>("ui/button_round_green");
    GameObject& arrow = PopupWidgets::Element(object, "arrow", {0.5f, 0.5f}, {0, -4},
                                              {layout.arrowSize * 0.66f, layout.arrowSize * 0.66f}, {0.5f, 0.5f});
    arrow.AddComponent<engine::Image>("ui/icon_arrow").raycastTarget = false;
    // The arrow art points right; a negative x scale mirrors the picture alone and leaves the
    // round button as it is.
    if (pointsLeft) arrow.transform().SetLocalScale({-1, 1, 1});
    return object.AddComponent<engine::Button>();
}

}  // namespace

PanelNewUpdate& MenuPanels::BuildNewUpdate(engine::Scene& scene) {
    const MenuPanelsLayout layout;
    GameObject& panel = Frame(scene, "PanelNewUpdate", "Update available!", layout);
    GameObject& root = panel.transform().parent()->gameObject();
    // The text box runs from 90 to 280 pixels below the panel's top. The OK button starts at 430 -
    // 36 - 88 = 306, which leaves 26 pixels between them.
    GameObject& message =
        PopupWidgets::Element(panel, "message", {0.5f, 0}, {0, layout.messageTop}, layout.messageBox, {0.5f, 0});
    auto& text = message.AddComponent<engine::TextBlock>();
    text.text = kUpdateMessage;
    text.font = PopupWidgets::kFont;
    text.fontSize = layout.messageSize;
    text.color = PopupWidgets::kInk;
    text.raycastTarget = false;
    PopupButton ok = PopupWidgets::LabelledButton(panel, "ok", "ui/button_green", {0, -layout.buttonBottom},
                                                  layout.buttonSize, layout.buttonTextSize);
    ok.label->text = "OK";
    auto& notice = root.AddComponent<PanelNewUpdate>();
    // The listener holds a reference to a component on the root above this button, so the notice
    // has to live as long as the button can be clicked.
    ok.button->AddListener([&notice] { notice.Close(); });
    return notice;
}

PanelCheat& MenuPanels::BuildCheat(engine::Scene& scene) {
    const MenuPanelsLayout layout;
    GameObject& panel = Frame(scene, "PanelCheat", "Cheat", layout);
    GameObject& root = panel.transform().parent()->gameObject();
    PopupButton addCoin =
        PopupWidgets::LabelledButton(panel, "add coin", "ui/button_yellow", {0, -layout.addCoinBottom}, {360, 88}, 32);
    addCoin.label->text = "100000 coins";
    // The arrows' inner edges are at 220 - 48 = 172 pixels from the middle and the label reaches
    // 150, so 22 pixels stay free on each side.
    engine::Button& previous = ArrowButton(panel, "previous", -220, true, layout);
    engine::Button& next = ArrowButton(panel, "next", 220, false, layout);
    GameObject& choice =
        PopupWidgets::Element(panel, "world", {0.5f, 0}, {0, layout.choiceTop}, {300, 70}, {0.5f, 0.5f});
    // Stands in until PanelCheat::Refresh writes the real choice.
    engine::Text& world = PopupWidgets::Label(choice, "World 1_1", 44);
    PopupButton save = PopupWidgets::LabelledButton(panel, "save", "ui/button_green", {0, -layout.buttonBottom},
                                                    layout.buttonSize, layout.buttonTextSize);
    save.label->text = "Save";
    auto& cheat = root.AddComponent<PanelCheat>();
    // PanelCheat adds its click listeners in Awake from these pointers, so they have to be set
    // while the root is still inactive.
    cheat.buttonAddCoin = addCoin.button;
    cheat.buttonIncreaseWord = &next;
    cheat.buttonDecreaseWorld = &previous;
    cheat.textWorld = &world;
    cheat.buttonSave = save.button;
    return cheat;
}

}  // namespace game
