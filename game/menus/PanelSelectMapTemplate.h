// The template of the world map, "Panels/PanelSelectMap": a dimmed screen, the framed panel
// with its ribbon, a row of eight world tabs, four level squares (lock or number, the hero's
// head above the chosen one), up to three bonus sub-area squares and the close button.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct PanelSelectMapLayout {
    int sortingOrder = 40;  // over the HUD and the world-start panel, under the popup
    float shadeAlpha = 0.6f;
    engine::Vector2 panelSize{1080, 600};
    float panelSliceBorder = 48;
    engine::Vector2 ribbonSize{520, 116};
    float ribbonTop = -44;
    float titleSize = 44;
    int worldCount = 8;  // the progression runs through worlds 1 to 8 ...
    int levelCount = 4;  // ... of four levels each
    int bonusCount = 3;  // the most sub-areas a world of the game has
    engine::Vector2 tabSize{112, 76};
    float tabGap = 10;
    float tabsTop = 92;
    float tabTextSize = 34;
    engine::Vector2 levelSize{156, 156};
    float levelGap = 40;
    float levelsTop = 250;
    float levelTextSize = 56;
    engine::Vector2 lockSize{80, 80};
    engine::Vector2 headSize{72, 64};  // the hero's head, twice its art size
    engine::Vector2 bonusSize{104, 104};
    float bonusGap = 30;
    float bonusTop = 450;
    float bonusTextSize = 26;
    float captionTextSize = 30;
    float captionWidth = 240;  // the bonus row's name, left of its squares
    engine::Vector2 closeSize{84, 84};
    engine::Vector2 closeOffset{-18, 18};
};

class PanelSelectMapTemplate final {
public:
    PanelSelectMapTemplate() = delete;

    // Registers the template under PanelSelectMap::path.
    static void Register(engine::Engine& engine);
    // Builds the map into an inactive `root`.
    static void Build(engine::GameObject& root);
};

}  // namespace game
