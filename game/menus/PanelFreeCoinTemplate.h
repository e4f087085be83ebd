// The template of the free-coin roulette, "Panels/PanelFreeCoin": the framed panel with its
// ribbon, a row of coin frames with their amounts, the gold arrow over the first, and the
// buttons that appear as the roulette ends: triple for a video (yellow, with the video
// badge) and Claim (green; a second Claim takes its place after the video).
#pragma once

#include <vector>

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen; positions from the panel's top middle.
struct PanelFreeCoinLayout {
    // Coins of each frame. With 12 to 17 hops over five frames the arrow stops on frames 1,
    // 2, 3, 4, 0, 1, so the smallest amount stands on frame 1, the one it stops on twice.
    std::vector<int> amountCoin{20, 10, 30, 50, 100};
    engine::Vector2 rangeRandom{12, 18};  // hops, the upper end left out
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{900, 480};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{460, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    float captionSize = 30;
    engine::Vector2 captionBox{700, 44};
    float captionTop = 84;
    engine::Vector2 frameSize{128, 128};
    float frameGap = 24;
    float framesTop = 176;
    engine::Vector2 arrowSize{56, 56};
    engine::Vector2 coinSize{64, 64};
    float coinRise = 16;
    float amountSize = 30;
    engine::Vector2 buttonSize{260, 92};
    float buttonBottom = 36;
    float buttonSpread = 150;
    float buttonTextSize = 36;
};

class PanelFreeCoinTemplate final {
public:
    static constexpr const char* path = "Panels/PanelFreeCoin";
    PanelFreeCoinTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
