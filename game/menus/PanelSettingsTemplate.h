// The template of the settings panel, "Panels/PanelSettings": a dimmed screen, the framed
// panel with its ribbon and close button; on the left the steppers and switches, on the
// right the keyboard's keys, each row a caption in ink and its controls.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen; rows from the panel's top edge.
struct PanelSettingsLayout {
    int sortingOrder = 60;  // over the pause panel and the menu's panels
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1120, 640};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{460, 112};
    float ribbonTop = -44;
    float titleSize = 46;
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};
    float rowsTop = 92;
    float rowHeight = 66;
    float captionSize = 28;
    float leftColumn = 50;    // the left column's captions start here
    float rightColumn = 640;  // and the right's
    float captionWidth = 250;
    engine::Vector2 stepSize{64, 58};  // the minus and plus buttons
    float valueWidth = 104;
    engine::Vector2 switchSize{136, 58};
    engine::Vector2 keySize{200, 58};
    float controlTextSize = 28;
    float hintBottom = 30;
    float hintSize = 24;
};

class PanelSettingsTemplate final {
public:
    PanelSettingsTemplate() = delete;

    static void Register(engine::Engine& engine);
    // Builds the panel into an inactive `root`.
    static void Build(engine::GameObject& root);
};

}  // namespace game
