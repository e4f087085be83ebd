/*
 * Assembles the world-complete panel in code and registers that builder under the panel's template
 * path. Build places every widget from one PanelCompleteWorldLayout, keeps hold of the texts,
 * buttons and bonus line that change later, and adds the PanelCompleteWorld component last,
 * handing it those pointers. The "x0" texts are only placeholders, and what the buttons do is left
 * to the component.
 */
#include "game/gameplay/PanelCompleteWorldTemplate.h"

#include "platform/ui/Button.h"

#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;

void PanelCompleteWorldTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelCompleteWorldTemplate::Build);
}

void PanelCompleteWorldTemplate::Build(GameObject& root) {
    const PanelCompleteWorldLayout layout;
    PanelWidgets::Root(root, "PanelCompleteWorld", layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "LEVEL CLEAR!";

    PanelWidgets::InkText(panel, "Coins collected", layout.captionSize, {0.5f, 0}, {0, layout.captionTop},
                          layout.captionBox);
    PanelWidgets::Icon(panel, "coin", "ui/icon_coin", {0.5f, 0}, layout.coinAt, layout.coinSize);
    engine::Text& coins =
        PanelWidgets::BoldText(panel, "x0", layout.countSize, {0.5f, 0}, layout.countAt, layout.countBox);
    // Left-aligned so that the number starts at the same spot beside the coin, however many digits
    // it has.
    coins.align = engine::TextAlign::Left;

    // An element of its own, so that label, coin and amount can be shown or hidden together
    // through panelBonus.
    GameObject& bonus =
        PopupWidgets::Element(panel, "skin bonus", {0.5f, 0}, layout.bonusAt, layout.bonusSize, {0.5f, 0.5f});
    const float lineHeight = layout.bonusSize.y;
    engine::Text& bonusLabel =
        PanelWidgets::InkText(bonus, "Skin bonus", layout.bonusTextSize, {0, 0.5f}, {layout.bonusLabelWidth * 0.5f, 0},
                              {layout.bonusLabelWidth, lineHeight});
    bonusLabel.align = engine::TextAlign::Right;
    PanelWidgets::Icon(bonus, "coin", "ui/icon_coin", {0, 0.5f}, {layout.bonusCoinX, 0}, layout.bonusCoinSize);
    // The amount takes the rest of the line: 390 - 280 = 110 wide, centred at 280 + 55 = 335. The
    // label ends at 210, which leaves 210 to 280 for the coin.
    const float amountWidth = layout.bonusSize.x - layout.bonusAmountX;
    engine::Text& bonusText =
        PanelWidgets::InkText(bonus, "x0", layout.bonusTextSize, {0, 0.5f},
                              {layout.bonusAmountX + amountWidth * 0.5f, 0}, {amountWidth, lineHeight});
    bonusText.align = engine::TextAlign::Left;

    // Offsets grow downwards, so the negated buttonBottom lifts the buttons above the panel's
    // bottom edge. Centres at -150 and 150 leave a gap of 40 between two buttons 260 wide.
    PopupButton twice = PanelWidgets::IconButton(panel, "double", "ui/button_yellow", "ui/icon_video",
                                                 {-layout.buttonSpread, -layout.buttonBottom}, layout.buttonSize,
                                                 layout.buttonTextSize);
    twice.label->text = "x2";
    PopupButton next =
        PopupWidgets::LabelledButton(panel, "continue", "ui/button_green", {layout.buttonSpread, -layout.buttonBottom},
                                     layout.buttonSize, layout.buttonTextSize);
    next.label->text = "Continue";

    auto& complete = root.AddComponent<PanelCompleteWorld>();
    complete.textCoin = &coins;
    complete.buttonDoubleCoin = twice.button;
    complete.buttonContinue = next.button;
    next.button->isDefaultFocus = true;  // Enter goes on; the video is a choice, not the way
    complete.panelBonus = &bonus;
    complete.textBonus = &bonusText;
}

}  // namespace game
