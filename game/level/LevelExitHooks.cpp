/*
 * Runs the level-end actions through shared static hooks, testing each for emptiness first because
 * calling an empty std::function throws std::bad_function_call. An unset ad or panel hook ends in
 * a debug line, while LoadScene falls back to the engine, so the scene change is still requested.
 */
#include "game/level/LevelExitHooks.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace game {

void LevelExitHooks::OfferPrimaryInterstitial() {
    // Both hooks are needed, one to ask and one to show, so either one missing counts as no
    // mediator.
    if (!checkInterstitial || !showPrimaryInterstitial) {
        engine::Log::Debug("level end: no ad mediator; no interstitial offered");
        return;
    }
    if (checkInterstitial()) showPrimaryInterstitial();
}

void LevelExitHooks::OfferInterstitial() {
    if (!showInterstitial) {
        engine::Log::Debug("level end: no ad mediator; no interstitial offered");
        return;
    }
    showInterstitial();
}

void LevelExitHooks::ShowPanelBonus() {
    if (!showPanelBonus) {
        engine::Log::Debug("level end: no bonus panel in this scene");
        return;
    }
    showPanelBonus();
}

void LevelExitHooks::ShowPanelEndWorld() {
    if (!showPanelEndWorld) {
        engine::Log::Debug("level end: no end-of-world panel in this scene");
        return;
    }
    showPanelEndWorld();
}

void LevelExitHooks::LoadScene(engine::Engine& engine, const std::string& sceneName) {
    if (loadScene) {
        loadScene(engine, sceneName);
        return;
    }
    engine.scenes().LoadScene(sceneName);
}

// Emptying a hook also destroys whatever its function captured.
void LevelExitHooks::Clear() {
    checkInterstitial = nullptr;
    showPrimaryInterstitial = nullptr;
    showInterstitial = nullptr;
    showPanelBonus = nullptr;
    showPanelEndWorld = nullptr;
    loadScene = nullptr;
}

}  // namespace game
