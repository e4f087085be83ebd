/*
 * Builds the roulette panel and wires it to PanelFreeCoinController. The amounts in the layout set
 * the number of frames asked for, so frames, labels and amounts share one index, which the
 * controller relies on to find the prize. The video and claim buttons start hidden, and the
 * controller reveals them as the roulette ends.
 */
#include "game/menus/PanelFreeCoinTemplate.h"

#include <string>

#include "game/gameplay/PanelWidgets.h"
#include "game/menus/PanelFreeCoinController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;

void PanelFreeCoinTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelFreeCoinTemplate::Build);
}

void PanelFreeCoinTemplate::Build(GameObject& root) {
    const PanelFreeCoinLayout layout;
    PanelWidgets::Root(root, "PanelFreeCoin", layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "BONUS";
    PanelWidgets::InkText(panel, "Level clear! Here are some coins", layout.captionSize, {0.5f, 0},
                          {0, layout.captionTop}, layout.captionBox);

    // Five frames of 128 with four gaps of 24 take 736 of the panel's 900. A longer amount list
    // widens the row, so the panel size has to be checked with it.
    const FrameRow row = PanelWidgets::Frames(panel, static_cast<int>(layout.amountCoin.size()), layout.frameSize,
                                              layout.frameGap, layout.framesTop, layout.arrowSize);
    // Created before the loop because the labels are appended to it frame by frame.
    auto& roulette = root.AddComponent<PanelFreeCoinController>();
    for (engine::Image* frame : row.frames) {
        GameObject& holder = frame->gameObject();
        PanelWidgets::Icon(holder, "coin", "ui/icon_coin", {0.5f, 0.5f}, {0, -layout.coinRise}, layout.coinSize);
        // The "0" is replaced by the frame's amount in the controller's Start. Labels are pushed
        // in the order of row.frames, so label i belongs to frame i.
        roulette.textCoinBonus.push_back(&PanelWidgets::BoldText(holder, "0", layout.amountSize, {0.5f, 1},
                                                                 {0, -layout.amountSize},
                                                                 {layout.frameSize.x, layout.amountSize * 1.2f}));
    }

    PopupButton triple = PanelWidgets::IconButton(panel, "double", "ui/button_yellow", "ui/icon_video",
                                                  {-layout.buttonSpread, -layout.buttonBottom}, layout.buttonSize,
                                                  layout.buttonTextSize);
    // A fixed text that has to agree with PanelFreeCoinController::kVideoMultiplier, the factor
    // applied to the number on the frame.
    triple.label->text = "x3";
    PopupButton claim =
        PopupWidgets::LabelledButton(panel, "close", "ui/button_green", {layout.buttonSpread, -layout.buttonBottom},
                                     layout.buttonSize, layout.buttonTextSize);
    claim.label->text = "Claim";
    // Stands in exactly the same place as the first Claim. The two are not shown together, since
    // OnDoubleCoin hides one as it shows the other.
    PopupButton claimAfter = PopupWidgets::LabelledButton(panel, "close after double", "ui/button_green",
                                                          {layout.buttonSpread, -layout.buttonBottom},
                                                          layout.buttonSize, layout.buttonTextSize);
    claimAfter.label->text = "Claim";
    // Hidden until the result is known; otherwise the player could close the panel before the
    // prize is granted.
    for (engine::Button* button : {triple.button, claim.button, claimAfter.button}) {
        button->gameObject().SetActive(false);
    }

    roulette.arrow = row.arrow;
    roulette.imageFrameCoin = row.frames;
    // The vector is copied, since the layout is a local that ends with this function.
    roulette.amountCoin = layout.amountCoin;
    roulette.buttonDouble = triple.button;
    roulette.buttonClose = claim.button;
    roulette.buttonCloseAfterDouble = claimAfter.button;
    roulette.spriteActive = "ui/frame_slot_active";
    roulette.rangeRandom = layout.rangeRandom;
}

}  // namespace game
