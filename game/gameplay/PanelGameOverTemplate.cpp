/*
 * Builds the game-over panel and connects it to its behaviour. Build places the offer, its price,
 * a hidden notice and the two buttons from the layout's defaults, then adds a PanelGameOver to the
 * root. The price goes both to the label and to the component, so the layout is the one place to
 * change it.
 */
#include "game/gameplay/PanelGameOverTemplate.h"

#include <string>

#include "game/gameplay/PanelGameOver.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Text.h"

namespace game {

void PanelGameOverTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelGameOverTemplate::Build);
}

void PanelGameOverTemplate::Build(engine::GameObject& root) {
    const PanelGameOverLayout layout;
    PanelWidgets::Root(root, "PanelGameOver", layout.shadeAlpha);
    engine::GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "GAME OVER";

    PanelWidgets::InkText(panel, "Keep playing with one more life?", layout.offerSize, {0.5f, 0}, {0, layout.offerTop},
                          layout.offerBox);
    PanelWidgets::Icon(panel, "heart", "ui/icon_life", {0.5f, 0}, layout.heartAt, layout.heartSize);
    PanelWidgets::BoldText(panel, "x1", layout.amountSize, {0.5f, 0}, layout.lifeAt, layout.amountBox);
    PanelWidgets::Icon(panel, "coin", "ui/icon_coin", {0.5f, 0}, layout.coinAt, layout.coinSize);
    // Drawn from the same layout field that is handed to the component below, so the price shown
    // is the price charged.
    PanelWidgets::BoldText(panel, std::to_string(layout.numberCoinContinue), layout.amountSize, {0.5f, 0},
                           layout.priceAt, layout.amountBox);

    // Built with the rest of the panel and merely hidden, so a failed purchase has only to switch
    // it on.
    engine::Text& notice = PanelWidgets::InkText(panel, "Not enough coins!", layout.noticeSize, {0.5f, 0},
                                                 {0, layout.noticeTop}, layout.noticeBox);
    notice.color = engine::Color::Hex(0xEE4B3F);
    // The notice's box, holding its text.
    engine::GameObject& noticeObject = notice.gameObject().transform().parent()->gameObject();
    // The box is hidden, not just the text, and the same box goes to textNotEnoughCoin. This
    // relies on InkText wrapping its text in an object of its own; otherwise the parent would be
    // the panel, and all of it would vanish.
    noticeObject.SetActive(false);

    PopupButton home = PanelWidgets::IconButton(panel, "return", "ui/button_red", "ui/icon_home",
                                                {-layout.buttonSpread, -layout.buttonBottom}, layout.buttonSize,
                                                layout.buttonTextSize);
    home.label->text = "Home";
    // The two buttons mirror each other about the panel's middle: 240 wide at -150 and 150, they
    // leave a gap of 60.
    PopupButton buy =
        PanelWidgets::IconButton(panel, "continue", "ui/button_green", "ui/icon_play",
                                 {layout.buttonSpread, -layout.buttonBottom}, layout.buttonSize, layout.buttonTextSize);
    buy.label->text = "Continue";

    // PanelGameOver::Start listens only to buttons that are set, so the fields must be filled
    // before it runs.
    auto& gameOver = root.AddComponent<PanelGameOver>();
    gameOver.buttonReturn = home.button;
    gameOver.buttonContinue = buy.button;
    gameOver.textNotEnoughCoin = &noticeObject;
    gameOver.numberCoinContinue = layout.numberCoinContinue;
}

}  // namespace game
