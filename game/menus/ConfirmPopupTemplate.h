// The template of the confirmation popup, "Popup/ConfirmPopup": a dimmed screen, a framed
// panel with a title ribbon, the message, Yes (green) and No (red) buttons and a round close
// button on the panel's corner. Drawn over every other panel of the scene.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen unless said otherwise.
struct ConfirmPopupLayout {
    int sortingOrder = 100;   // above the scene's own panels
    float shadeAlpha = 0.6f;  // how dark the screen behind gets
    engine::Vector2 panelSize{700, 420};
    float panelSliceBorder = 48;  // the frame art keeps its corners within 48 units
    engine::Vector2 ribbonSize{500, 116};
    float ribbonTop = -44;  // above the panel's top edge: the ribbon straddles it
    float titleSize = 44;
    engine::Vector2 messageBox{580, 170};
    float messageTop = 96;
    float messageSize = 34;
    engine::Vector2 buttonSize{220, 88};
    float buttonBottom = 38;   // gap under the buttons
    float buttonSpread = 140;  // Yes and No sit this far left and right of the middle
    float buttonTextSize = 36;
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};  // the close button's centre from the panel's top-right corner
};

class ConfirmPopupTemplate final {
public:
    ConfirmPopupTemplate() = delete;

    // Registers the template under ConfirmPopup::path.
    static void Register(engine::Engine& engine);
    // Builds the popup into an inactive `root`.
    static void Build(engine::GameObject& root);
};

}  // namespace game
