// The two small panels of the main menu, built into the scene switched off: the update
// notice (a message and OK) and the testers' cheat panel (coins, the level to start from,
// Save). Each has its own canvas above the menu and below the confirmation popup.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Scene;
}

namespace game {

class PanelCheat;
class PanelNewUpdate;

// Canvas pixels of the 1280 x 720 screen.
struct MenuPanelsLayout {
    int sortingOrder = 20;  // over the menu, under the confirmation popup (100)
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{700, 430};
    float sliceBorder = 48;
    engine::Vector2 ribbonSize{520, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    engine::Vector2 messageBox{600, 190};
    float messageTop = 90;
    float messageSize = 32;
    engine::Vector2 buttonSize{220, 88};
    float buttonBottom = 36;
    float buttonTextSize = 36;
    float arrowSize = 96;
    float choiceTop = 250;      // the cheat panel's level row, its middle from the panel's top
    float addCoinBottom = 247;  // the coin button's bottom above the panel's bottom
};

class MenuPanels final {
public:
    MenuPanels() = delete;

    static constexpr const char* kUpdateMessage = "New levels, skins and weapons are waiting for you. Have fun!";

    static PanelNewUpdate& BuildNewUpdate(engine::Scene& scene);
    static PanelCheat& BuildCheat(engine::Scene& scene);
};

}  // namespace game
