// The template of the game-over panel, "Panels/PanelGameOver": a dark screen, the framed
// panel with its ribbon, the offer of one more life for coins with its price, the hidden
// not-enough-coins notice, and the Home (red) and Continue (green) buttons.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct PanelGameOverLayout {
    float shadeAlpha = 0.75f;  // darker than a question: the run has ended
    engine::Vector2 panelSize{700, 460};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{480, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    float offerSize = 34;
    engine::Vector2 offerBox{600, 50};
    float offerTop = 110;
    engine::Vector2 heartSize{84, 84};
    engine::Vector2 heartAt{-150, 190};  // from the panel's top middle
    float amountSize = 52;
    engine::Vector2 amountBox{140, 70};
    engine::Vector2 lifeAt{-70, 190};
    engine::Vector2 coinSize{76, 76};
    engine::Vector2 coinAt{60, 190};
    engine::Vector2 priceAt{150, 190};
    float noticeSize = 30;
    engine::Vector2 noticeBox{600, 44};
    float noticeTop = 262;
    engine::Vector2 buttonSize{240, 92};
    float buttonBottom = 40;
    float buttonSpread = 150;
    float buttonTextSize = 34;
    int numberCoinContinue = 300;  // coins for one more life
};

class PanelGameOverTemplate final {
public:
    static constexpr const char* path = "Panels/PanelGameOver";
    PanelGameOverTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
