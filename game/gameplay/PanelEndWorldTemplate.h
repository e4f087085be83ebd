// The template of the end-of-world panel, "Panels/PanelEndWorld": a dark screen, the castle
// key above a wide framed panel that holds the typed message, and the OK button, hidden
// until the last letter is shown.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen; positions from the panel's top middle.
struct PanelEndWorldLayout {
    float shadeAlpha = 0.8f;
    engine::Vector2 panelSize{940, 360};
    float panelSliceBorder = 48;
    engine::Vector2 keySize{120, 120};
    engine::Vector2 keyAt{0, -10};  // straddles the panel's top edge
    engine::Vector2 messageBox{820, 150};
    float messageTop = 70;
    float messageSize = 46;
    engine::Vector2 okSize{220, 92};
    float okBottom = 36;
    float okTextSize = 38;
    // Seconds of game time per letter: a 40-letter message takes about three seconds.
    float speedText = 0.08f;
};

class PanelEndWorldTemplate final {
public:
    static constexpr const char* path = "Panels/PanelEndWorld";
    PanelEndWorldTemplate() = delete;

    static void Register(engine::Engine& engine);
    static void Build(engine::GameObject& root);
};

}  // namespace game
