// The two scenes that carry the player from one scene to the next: the boot scene
// "FirstLoadScene" (start-up, then the main menu behind its bar) and the transit scene
// "Loading". Register them before the other scenes: the first scene registered is the one
// the app opens with.
//
// The app starts with:
//   BootScenes::Register(engine);   // first
//   ... the main menu, first-character and game scenes ...
//   ConfirmPopupTemplate::Register(engine);
//   engine.scenes().LoadScene(SceneNames::FirstLoadScene);
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class Image;
class Scene;
}  // namespace engine

namespace game {

// Canvas pixels of the 1280 x 720 screen.
struct LoadingScreenLayout {
    float titleTop = 150;
    engine::Vector2 titleSize{900, 150};
    float titleTextSize = 120;
    float taglineTextSize = 34;
    float barTop = 560;
    engine::Vector2 barSize{560, 56};
    float labelTextSize = 30;
};

class BootScenes final {
public:
    BootScenes() = delete;

    // The rate both loading bars of the scenes ease at, per second. A load ends within a
    // frame or two, and the bar then eases from where it stands towards full: at this rate it
    // passes the activation fill (0.95, which takes ln 20 / rate seconds) before the one-second
    // delay after the load is over, so the new scene comes in when the delay ends, on every
    // launch and every scene change, and the bar is still seen to fill.
    static constexpr float kBarSpeedLoad = 4.0f;

    static void Register(engine::Engine& engine);
    // The loading screen's picture; returns the bar a loader fills.
    static engine::Image& BuildLoadingScreen(engine::Scene& scene, const char* label);
};

}  // namespace game
