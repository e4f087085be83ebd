// The template of the star panel, "RatingPanel": a dimmed screen, the framed panel with its
// ribbon, a question, five star buttons, a RATE button and a round close button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct RatingPanelLayout {
    int sortingOrder = 90;  // over the scene's panels, under the confirmation popup
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{720, 440};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{460, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    engine::Vector2 questionBox{600, 60};
    float questionTop = 92;
    float questionSize = 32;
    int starCount = 5;
    engine::Vector2 starSize{104, 104};
    float starGap = 16;
    float starsTop = 166;
    engine::Vector2 rateSize{240, 92};
    float rateBottom = 36;
    float rateTextSize = 38;
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};
};

class RatingPanelTemplate final {
public:
    RatingPanelTemplate() = delete;

    static void Register(engine::Engine& engine);
    // Builds the panel into an inactive `root`: no star chosen, submitting disabled.
    static void Build(engine::GameObject& root);
};

}  // namespace game
