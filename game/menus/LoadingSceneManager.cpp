/*
 * Passes the requested scene's name across the scene switch in a static string.
 */
#include "game/menus/LoadingSceneManager.h"

#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"

namespace game {

void LoadingSceneManager::LoadScene(engine::Engine& engine, const std::string& sceneName) {
    sceneToLoad = sceneName;
    engine.scenes().SetBackgroundLoadingPriority(engine::LoadingPriority::High);
    engine.scenes().LoadScene(loadingScene);
}

void LoadingSceneManager::Start() {
    ResetBar();
    if (sceneToLoad.empty()) {
        // This fills in sceneToLoad and opens "Loading" again, so the next Start takes the other
        // path.
        LoadScene(engine(), SceneNames::MainMenu);
        return;
    }
    StartSequence(IELoadScene(sceneToLoad));
}

float LoadingSceneManager::BarDeltaTime() const { return engine().time().unscaledDeltaTime(); }

}  // namespace game
