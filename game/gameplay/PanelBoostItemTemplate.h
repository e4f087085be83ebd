// The template of the boost panel, "Panels/PanelBoostItem": a dimmed screen, the framed
// panel with its ribbon, three cards (mushroom, fire, shield) each with the power-up's
// picture, its stock, a tick once taken and its use, coin and video buttons, the power gauge
// the mushroom and the fire fill, and the start button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class GUIManager;

// Canvas pixels of the 1280 x 720 screen; prices in coins and rewarded videos.
struct PanelBoostItemLayout {
    int sortingOrder = 40;  // over the HUD, under the popup
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1000, 600};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{520, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    engine::Vector2 cardSize{280, 330};
    float cardGap = 30;
    float cardsTop = 84;
    float cardSliceBorder = 32;
    engine::Vector2 iconSize{112, 112};
    float iconTop = 56;
    float nameTop = 12;
    float nameSize = 30;
    float stockTop = 176;
    float stockSize = 26;
    engine::Vector2 checkSize{110, 110};
    engine::Vector2 smallButtonSize{120, 64};
    float buttonsBottom = 22;  // gap under a card's buttons
    float buttonTextSize = 28;
    engine::Vector2 buttonIconSize{40, 40};
    float noticeTop = 214;
    float noticeSize = 22;
    engine::Vector2 gaugeSize{360, 36};
    float gaugeBottom = 128;  // the gauge's bottom edge above the panel's
    float gaugeTextSize = 24;
    engine::Vector2 startSize{260, 88};
    float startBottom = 26;
    float startTextSize = 38;
    // Prices: a mushroom is cheapest, the fire power-up (big and firing) dearest.
    int mushroomCoins = 200;
    int mushroomVideos = 1;
    int fireCoins = 300;
    int fireVideos = 2;
    int shieldCoins = 150;
    int shieldVideos = 1;
};

class PanelBoostItemTemplate final {
public:
    PanelBoostItemTemplate() = delete;

    // Registers the template under PanelBoostItem::path.
    static void Register(engine::Engine& engine);
    // Builds the panel into an inactive `root`.
    static void Build(engine::GameObject& root);
    // Gives `gui` a hidden boost panel built from this template as its child, unless it has
    // one, and connects it (PanelBoostItem::Connect).
    static engine::GameObject* Attach(GUIManager& gui);
};

}  // namespace game
