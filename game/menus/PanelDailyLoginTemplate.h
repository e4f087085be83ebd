// The template of the daily-login calendar, "Panels/PanelDailyLogin": a dimmed screen, the
// framed panel with its ribbon and seven day cards in a row. A card has its day label, the
// gift of the first week and the gift of later weeks (one shown at a time), the gold
// highlight of today and the tick of a claimed day; the whole card is the claim button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct PanelDailyLoginLayout {
    int sortingOrder = 40;  // over the menus and the HUD, under the popup
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1200, 400};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{520, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    float subtitleTop = 84;
    float subtitleSize = 28;
    engine::Vector2 cellSize{150, 210};
    float cellGap = 12;
    float cellsTop = 140;
    float cellSliceBorder = 32;
    float dayTextSize = 30;
    float dayTop = 14;
    engine::Vector2 giftIconSize{84, 84};
    float giftIconTop = 58;
    float amountTextSize = 30;
    float amountTop = 146;
    engine::Vector2 checkSize{96, 96};
    float checkTop = 54;  // over the gift's icon
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};
};

class PanelDailyLoginTemplate final {
public:
    PanelDailyLoginTemplate() = delete;

    // Registers the template under PanelDailyLoginController::path.
    static void Register(engine::Engine& engine);
    // Builds the calendar into an inactive `root`.
    static void Build(engine::GameObject& root);
};

}  // namespace game
