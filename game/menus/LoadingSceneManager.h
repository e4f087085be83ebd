// Every scene change after boot: LoadScene switches to the "Loading" scene at once, and the
// LoadingSceneManager of that scene loads the requested scene behind its bar. The bar runs
// on real time, so it fills even when leaving a paused level (time scale 0).
#pragma once

#include <string>

#include "game/menus/SceneLoadingBar.h"

namespace engine {
class Engine;
}

namespace game {

class LoadingSceneManager final : public SceneLoadingBar {
public:
    // The scene asked for last; never cleared, only overwritten by the next request.
    static inline std::string sceneToLoad;
    static constexpr const char* loadingScene = "Loading";

    LoadingSceneManager() : SceneLoadingBar(2.0f) {}

    // Remembers `sceneName` and replaces the current scene by "Loading", raising the
    // platform's background loading priority first.
    static void LoadScene(engine::Engine& engine, const std::string& sceneName);

protected:
    // An empty request (the "Loading" scene opened by itself) leads to the main menu.
    void Start() override;
    float BarDeltaTime() const override;
};

}  // namespace game
