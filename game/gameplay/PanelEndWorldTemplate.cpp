/*
 * Builds the end-of-world panel: frame, key, message area and OK button, then a PanelEndWorld on
 * the root that drives the last two.
 */
#include "game/gameplay/PanelEndWorldTemplate.h"

#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace game {

using engine::GameObject;

void PanelEndWorldTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelEndWorldTemplate::Build);
}

void PanelEndWorldTemplate::Build(GameObject& root) {
    const PanelEndWorldLayout layout;
    PanelWidgets::Root(root, "PanelEndWorld", layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PanelWidgets::Icon(panel, "key", "items/key", {0.5f, 0}, layout.keyAt, layout.keySize);

    GameObject& message =
        PopupWidgets::Element(panel, "message", {0.5f, 0}, {0, layout.messageTop}, layout.messageBox, {0.5f, 0});
    // No text is set here, since PanelEndWorld types it in letter by letter.
    auto& messageText = message.AddComponent<engine::TextBlock>();
    messageText.font = PopupWidgets::kFont;
    messageText.fontSize = layout.messageSize;
    messageText.color = PopupWidgets::kInk;
    // The message is only for reading, so it is kept from catching presses.
    messageText.raycastTarget = false;

    PopupButton ok = PopupWidgets::LabelledButton(panel, "ok", "ui/button_green", {0, -layout.okBottom}, layout.okSize,
                                                  layout.okTextSize);
    ok.label->text = "OK";
    // PanelEndWorld::Update switches this same object on once the whole message is shown; until
    // then there is nothing to press.
    ok.button->gameObject().SetActive(false);

    auto& endWorld = root.AddComponent<PanelEndWorld>();
    endWorld.buttonOk = ok.button;
    endWorld.textMessage = &messageText;
    // Replaces the component's own default, so the typing speed is tuned in the layout.
    endWorld.speedText = layout.speedText;
}

}  // namespace game
