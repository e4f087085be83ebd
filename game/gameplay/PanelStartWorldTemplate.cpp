/*
 * Registers and builds the world-start panel's object tree, then hands its texts, image and
 * buttons to a PanelStartWorld component on the root. The component binds clicks in Awake and
 * skips null buttons, so the root has to stay inactive until Build has set every pointer. The
 * texts given here are first values that the component replaces when it runs.
 */
#include "game/gameplay/PanelStartWorldTemplate.h"

#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelWidgets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

void PanelStartWorldTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(path, &PanelStartWorldTemplate::Build);
}

void PanelStartWorldTemplate::Build(GameObject& root) {
    const PanelStartWorldLayout layout;
    PanelWidgets::Root(root, "PanelStartWorld", layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    engine::Text& title = PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize);
    title.text = "World 1-1";

    // Anchored at the panel's top-left corner but placed by its centre: 300 x 200 around (230,
    // 220) covers x 80 to 380 and y 120 to 320.
    GameObject& card = PopupWidgets::Element(panel, "hero card", {0, 0}, layout.cardAt, layout.cardSize, {0.5f, 0.5f});
    auto& cardFrame = card.AddComponent<engine::Image>("ui/frame_slot");
    cardFrame.type = engine::Image::Type::Sliced;
    cardFrame.sliceBorder = 30;
    cardFrame.raycastTarget = false;
    engine::Image& head =
        PanelWidgets::Icon(card, "head", "hero/skin0/normal/head", {0.5f, 0.5f}, layout.headAt, layout.headSize);
    engine::Text& life =
        PanelWidgets::InkText(card, "x 5", layout.lifeSize, {0.5f, 0.5f}, layout.lifeAt, layout.lifeBox);

    PanelWidgets::InkText(panel, "Free coins", layout.freeCaptionSize, {0, 0}, layout.freeCaptionAt,
                          layout.freeCaptionBox);
    // A point of no size that carries the button. IconButton places by the bottom middle of its
    // parent, so this turns a position from the panel's top-left corner into the button's bottom
    // middle.
    GameObject& freeAnchor =
        PopupWidgets::Element(panel, "free coin place", {0, 0}, layout.freeButtonAt, {0, 0}, {0.5f, 1});
    PopupButton freeCoin = PanelWidgets::IconButton(freeAnchor, "free coin", "ui/button_yellow", "ui/icon_video",
                                                    {0, 0}, layout.freeButtonSize, layout.freeTextSize);
    freeCoin.label->text = "Free";

    // icons, names and layout.roundX share one index, and the assignments from round[] below rely
    // on the same order: change all of them together.
    const char* icons[] = {"ui/icon_home", "ui/icon_reset", "ui/icon_shop", "ui/icon_map"};
    const char* names[] = {"home", "reset", "shop", "map"};
    engine::Button* round[4] = {};
    for (int i = 0; i < 4; ++i) {
        round[i] = &PanelWidgets::RoundButton(panel, names[i], icons[i], {0, 0}, {layout.roundX[i], layout.roundY},
                                              layout.roundSize);
    }
    // PLAY is centred at 860 / 2 + 200 = 630, so its left edge is at 480, clear of the last round
    // button, which ends at 405 + 46 = 451.
    PopupButton play = PanelWidgets::IconButton(panel, "continue", "ui/button_green", "ui/icon_play", layout.playAt,
                                                layout.playSize, layout.playTextSize);
    play.label->text = "PLAY";

    auto& startWorld = root.AddComponent<PanelStartWorld>();
    startWorld.textWorld = &title;
    startWorld.iconHead = &head;
    startWorld.textLife = &life;
    startWorld.textFreeCoin = freeCoin.label;
    startWorld.buttonContinue = play.button;
    play.button->isDefaultFocus = true;  // Enter starts the level, as the big green button says
    startWorld.buttonHome = round[0];
    startWorld.buttonReset = round[1];
    startWorld.buttonFreeCoin = freeCoin.button;
    startWorld.buttonShop = round[2];
    startWorld.buttonMap = round[3];
}

}  // namespace game
