// The template of the continue panel, "Panels/PanelContinue": a dimmed screen, the framed
// panel with its ribbon, a heart with the revives left, and the No (red) and watch (green,
// with the video badge) buttons.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct PanelContinueLayout {
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{700, 440};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{480, 116};
    float ribbonTop = -44;  // straddles the panel's top edge
    float titleSize = 44;
    engine::Vector2 heartSize{112, 112};
    engine::Vector2 heartAt{-90, 160};  // from the panel's top middle
    float countSize = 72;
    engine::Vector2 countBox{200, 96};
    engine::Vector2 countAt{60, 160};
    float captionSize = 30;
    engine::Vector2 captionBox{560, 44};
    float captionTop = 236;
    engine::Vector2 noSize{200, 92};
    engine::Vector2 watchSize{340, 92};
    float buttonBottom = 40;
    float noX = -190;  // button centres from the panel's middle
    float watchX = 110;
    float buttonTextSize = 34;
};

class PanelContinueTemplate final {
public:
    static constexpr const char* path = "Panels/PanelContinue";
    PanelContinueTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
