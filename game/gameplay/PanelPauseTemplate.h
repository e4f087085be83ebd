// The template of the pause panel, "Panels/PanelPause": a dimmed screen, the framed panel
// with its ribbon, four round buttons (home, the sound switch, settings, rate) and a RESUME button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct PanelPauseLayout {
    int sortingOrder = 40;  // over the HUD and its controls, under the popups
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{820, 430};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{440, 112};
    float ribbonTop = -44;
    float titleSize = 46;
    float roundSize = 124;   // the round buttons: about 12 mm on a 6-inch phone
    float roundGap = 52;     // between two round buttons
    float roundTop = 92;     // from the panel's top edge
    float iconShare = 0.6f;  // of a round button's size, for its icon
    engine::Vector2 captionBox{170, 40};
    float captionSize = 28;
    engine::Vector2 resumeSize{320, 104};
    float resumeBottom = 34;
    float resumeTextSize = 44;
};

class PanelPauseTemplate final {
public:
    PanelPauseTemplate() = delete;

    static void Register(engine::Engine& engine);
    // Builds the panel into an inactive `root`.
    static void Build(engine::GameObject& root);
};

}  // namespace game
