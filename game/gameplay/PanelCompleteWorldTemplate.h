// The template of the world-complete panel, "Panels/PanelCompleteWorld": the framed panel
// with its ribbon, the coins collected beside a big coin, the skin-bonus line (shown to the
// wearer of skin 5 only), and the double-coins (yellow, with the video badge) and Continue
// (green) buttons.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen; positions from the panel's top middle.
struct PanelCompleteWorldLayout {
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{700, 460};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{500, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    float captionSize = 30;
    engine::Vector2 captionBox{560, 44};
    float captionTop = 100;
    engine::Vector2 coinSize{110, 110};
    engine::Vector2 coinAt{-90, 180};
    float countSize = 72;
    engine::Vector2 countBox{220, 96};
    engine::Vector2 countAt{70, 180};
    engine::Vector2 bonusAt{0, 268};  // centre of the skin-bonus line
    engine::Vector2 bonusSize{390, 56};
    float bonusTextSize = 30;
    float bonusLabelWidth = 210;  // "Skin bonus", set flush against the coin
    float bonusCoinX = 245;       // from the line's left end
    engine::Vector2 bonusCoinSize{48, 48};
    float bonusAmountX = 280;  // left end of the bonus amount
    engine::Vector2 buttonSize{260, 92};
    float buttonBottom = 40;
    float buttonSpread = 150;
    float buttonTextSize = 36;
};

class PanelCompleteWorldTemplate final {
public:
    static constexpr const char* path = "Panels/PanelCompleteWorld";
    PanelCompleteWorldTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
