/*
 * Assembles the confirmation popup under a given root: canvas, shade, panel, ribbon, message and
 * buttons, then the ConfirmPopup component that points to them. Register offers Build under the
 * path that ConfirmPopup::Init instantiates, and Init also calls Build directly when that fails.
 */
#include "game/menus/ConfirmPopupTemplate.h"

#include "game/menus/ConfirmPopup.h"
#include "game/menus/PopupWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {

void ConfirmPopupTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(ConfirmPopup::path, &ConfirmPopupTemplate::Build);
}

void ConfirmPopupTemplate::Build(engine::GameObject& root) {
    const ConfirmPopupLayout layout;
    root.SetName("ConfirmPopup");
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    engine::GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    engine::Text& title = PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize);

    // The message box spans 96 to 266 from the panel's top. The buttons begin at 420 - 38 - 88 =
    // 294, which leaves 28 pixels between them.
    engine::GameObject& message =
        PopupWidgets::Element(panel, "message", {0.5f, 0}, {0, layout.messageTop}, layout.messageBox, {0.5f, 0});
    auto& messageText = message.AddComponent<engine::TextBlock>();
    messageText.font = PopupWidgets::kFont;
    messageText.fontSize = layout.messageSize;
    messageText.color = PopupWidgets::kInk;
    messageText.raycastTarget = false;

    // A spread of 140 with buttons 220 wide leaves 60 pixels between Yes and No.
    // ConfirmPopup::PlaceButtons reads the same spread, so both follow a change to the layout.
    const engine::Vector2 yesAt{-layout.buttonSpread, -layout.buttonBottom};
    const engine::Vector2 noAt{layout.buttonSpread, -layout.buttonBottom};
    PopupButton yes =
        PopupWidgets::LabelledButton(panel, "yes", "ui/button_green", yesAt, layout.buttonSize, layout.buttonTextSize);
    PopupButton no =
        PopupWidgets::LabelledButton(panel, "no", "ui/button_red", noAt, layout.buttonSize, layout.buttonTextSize);
    engine::Button& close = PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);

    // The root must still be inactive here: Awake skips null buttons, so the pointers below have
    // to be set before the popup wakes.
    auto& popup = root.AddComponent<ConfirmPopup>();
    popup.mainPanel = &panel;
    popup.buttonClose = &close;
    popup.buttonYes = yes.button;
    popup.buttonNo = no.button;
    popup.textYes = yes.label;
    popup.textNo = no.label;
    popup.textTitle = &title;
    popup.textMessage = &messageText;
    yes.label->text = "Yes";
    no.label->text = "No";
}

}  // namespace game
