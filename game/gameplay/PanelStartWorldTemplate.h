// The template of the world-start panel, "Panels/PanelStartWorld": the framed panel with the
// level's title on its ribbon, the hero's head and lives on the left, the free-coin offer
// on the right, a row of round buttons (home, reset, shop, world map) and the PLAY button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen; positions inside the panel from its top-left corner.
struct PanelStartWorldLayout {
    float shadeAlpha = 0.55f;
    engine::Vector2 panelSize{860, 520};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{520, 116};
    float ribbonTop = -44;
    float titleSize = 48;
    // The hero card on the left: the worn skin's head (drawn 2.5 times its art size) and lives.
    engine::Vector2 cardAt{230, 220};  // centre of the card
    engine::Vector2 cardSize{300, 200};
    engine::Vector2 headSize{100, 100};
    engine::Vector2 headAt{-70, 0};  // from the card's centre
    float lifeSize = 60;
    engine::Vector2 lifeBox{140, 80};
    engine::Vector2 lifeAt{70, 0};
    // The free-coin offer on the right.
    engine::Vector2 freeCaptionAt{630, 150};
    engine::Vector2 freeCaptionBox{320, 44};
    float freeCaptionSize = 30;
    engine::Vector2 freeButtonSize{280, 96};
    engine::Vector2 freeButtonAt{630, 270};  // bottom middle of the button
    float freeTextSize = 36;
    // Along the bottom: four round buttons, then PLAY.
    float roundSize = 92;
    float roundY = 440;                     // centres
    float roundX[4] = {90, 195, 300, 405};  // home, reset, shop, map
    engine::Vector2 playSize{300, 104};
    engine::Vector2 playAt{200, -40};  // bottom middle, from the panel's bottom middle
    float playTextSize = 44;
};

class PanelStartWorldTemplate final {
public:
    static constexpr const char* path = "Panels/PanelStartWorld";
    PanelStartWorldTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
