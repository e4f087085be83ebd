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

    static void Register(engine::Engine& engine);
    // The loading screen's picture; returns the bar a loader fills.
    static engine::Image& BuildLoadingScreen(engine::Scene& scene, const char* label);
};

}  // namespace game
