// The in-level HUD of the game scene, built under one root that carries the GUIManager:
// the counters along the top (pause and shop buttons, coins, lives, world, time), the
// on-screen thumb controls along the bottom (left, right, pipe, fire, jump), the time-out
// banner and the pause panel. The in-level panels made from templates join the same root,
// each with a canvas of its own.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GUIManager;
class OnScreenControls;

// Canvas pixels of the 1280 x 720 screen (y down). A 6-inch 16:9 phone shows the 720 rows
// on about 75 mm, so 10 px is about 1 mm; every control's picture is at least 9 mm across
// and its touch area much larger still (the touch areas are not drawn, so their size hides
// nothing).
struct HudLayout {
    int hudSortingOrder = 10;      // under every panel
    int timeOutSortingOrder = 30;  // over the HUD, under the pause panel
    // Along the top.
    float barTop = 20;  // the counters' plates, from the top edge
    float plateHeight = 64;
    float plateSliceBorder = 28;
    float iconSize = 56;    // coin and life icons
    float digitsSize = 40;  // the number font
    float worldTextSize = 32;
    float timeCaptionSize = 22;
    // Left x and width. A count of up to five digits and a sign fits beside the icon: to
    // "x99999" at the full number size, a longer one drawn smaller rather than under the next
    // plate.
    engine::Vector2 coinPlate{244, 240};
    engine::Vector2 lifePlate{496, 240};
    engine::Vector2 worldPlate{-232, 250};  // right edge from the screen's right, and width
    engine::Vector2 timePlate{-16, 200};
    engine::Vector2 menuButtonArea{112, 104};  // the touch area of pause and shop
    float menuButtonSize = 88;                 // their round pictures
    float menuButtonLeft = 8;
    // Thumb controls: touch area (left, top from the screen's bottom-left or -right, size)
    // and the picture's centre within it. The touch areas of left and right meet, so a thumb
    // crosses from one to the other without a gap. At the default size the pictures sit on
    // the screen's bottom edge within the ground a level starts on (two cells high from the
    // map's bottom, of which the view shows 0.86 world units: 86 px at 16:9, more on a taller
    // screen), so the band above the ground, where the hero starts and the enemies walk,
    // stays free. The right arrow also stands
    // clear of x 200 to 290, where the hero starts every level (its start cell lies about 2.5
    // units from the view's left edge), so larger controls still leave the hero in sight. The
    // two clusters are scaled together from the screen's bottom corners by the saved size.
    engine::Vector2 leftArea{0, 290}, leftAreaSize{222, 290}, leftPicture{100, 245.5f};
    engine::Vector2 rightArea{222, 290}, rightAreaSize{222, 290}, rightPicture{146, 245.5f};
    engine::Vector2 pipeArea{116, 420}, pipeAreaSize{160, 130}, pipePicture{80, 66};
    engine::Vector2 jumpArea{-216, 310}, jumpAreaSize{216, 310}, jumpPicture{108, 265};
    engine::Vector2 fireArea{-402, 250}, fireAreaSize{186, 250}, firePicture{93, 205.5f};
    // The same controls close together in the side margins of a wide screen: the arrows side
    // by side from the left edge, jump at the right edge with fire beside it. The touch areas
    // meet as in the corners and reach on past the margins (they are not drawn).
    engine::Vector2 leftMarginArea{0, 290}, leftMarginAreaSize{95, 290}, leftMarginPicture{47.5f, 245.5f};
    engine::Vector2 rightMarginArea{95, 290}, rightMarginAreaSize{222, 290}, rightMarginPicture{47.5f, 245.5f};
    engine::Vector2 jumpMarginArea{-96, 310}, jumpMarginAreaSize{96, 310}, jumpMarginPicture{48, 265};
    engine::Vector2 fireMarginArea{-318, 250}, fireMarginAreaSize{222, 250}, fireMarginPicture{174.5f, 205.5f};
    float marginClusterWidth = 187;  // the wider cluster's pictures, close together, with their gaps
    float directionSize = 87;
    float pipeSize = 112;  // shown only while the hero stands in an entry pipe, so it may sit higher
    float jumpSize = 88;
    float fireSize = 87;
    float iconShare = 0.62f;  // of a control's disc, for its arrow or weapon
    // The time-out banner.
    float timeOutShade = 0.35f;
    engine::Vector2 timeOutRibbon{640, 150};
    float timeOutTextSize = 76;
};

struct HudParts {
    GUIManager* guiManager = nullptr;
    OnScreenControls* controls = nullptr;
    engine::Text* textTime = nullptr;
    engine::Text* textWorld = nullptr;
    engine::Text* textCoin = nullptr;
    engine::Text* textLive = nullptr;
};

class HudTemplate final {
public:
    HudTemplate() = delete;

    // The HUD's number font and the pause panel's template.
    static void Register(engine::Engine& engine);
    // Builds the HUD into an inactive `root` and fills the GUIManager's HUD fields, the time-out
    // banner, the controls and the pause panel (when its template is registered).
    static HudParts Build(engine::GameObject& root);
};

}  // namespace game
