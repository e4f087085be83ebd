// The boot scene's loader: it loads the main menu itself, behind its bar, and lets it in
// once the bar is nearly full and a short delay has passed. On the first launches, when no
// app-open ad can be shown over it, the bar runs at least at kEarlyLaunchSpeedLoad; the
// scene may choose a faster bar for every launch.
#pragma once

#include <string>

#include "game/menus/SceneLoadingBar.h"
#include "game/menus/SceneNames.h"

namespace game {

class FirstLoadScene final : public SceneLoadingBar {
public:
    // What the boot scene loads; the main menu in the game.
    static inline std::string sceneToLoad = SceneNames::MainMenu;
    // The slowest bar of the early launches, per second.
    static constexpr float kEarlyLaunchSpeedLoad = 2.0f;

    // True: the bar moves with the scaled frame time; false: with the unscaled one.
    bool isFirstPlay = false;

    FirstLoadScene() : SceneLoadingBar(0.2f) {}

protected:
    void Start() override;
    float BarDeltaTime() const override;
};

}  // namespace game
