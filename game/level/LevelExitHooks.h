// Where the level finish and the pipes between maps hand over to parts of the game that
// live elsewhere: the ad mediator's interstitial, the free-coin bonus panel of the
// gameplay controller, and scene loading through the loading screen. The game scene sets
// them once; each one left unset is skipped with a debug line (the level tools and most
// tests run without ads or panels). Hooks must reach their targets through the targets'
// own single instances, never capture scene objects, since they outlive every scene.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace game {

class LevelExitHooks final {
public:
    LevelExitHooks() = delete;

    // AdsManager.CheckInterstitial: the pacing rule allows an interstitial and one is loaded.
    static inline std::function<bool()> checkInterstitial;
    // Clears AdsManager.callbackShowInterstitial, then AdsManager.ShowPrimaryInterstitial.
    static inline std::function<void()> showPrimaryInterstitial;
    // AdsManager.ShowInterstitial with no callback: shown only when pacing allows.
    static inline std::function<void()> showInterstitial;
    // GamePlayController.ShowPanelBonus: the free-coin panel that leads to the next level.
    static inline std::function<void()> showPanelBonus;
    // The end-of-world panel: a finish past the last level that has a file ends the content
    // there, and that panel says so and leads to the world map.
    static inline std::function<void()> showPanelEndWorld;
    // LoadingSceneManager.LoadScene. Unset, the engine replaces the scene itself.
    static inline std::function<void(engine::Engine&, const std::string&)> loadScene;

    // Offers the level-end interstitial of the finish: when the pacing rule allows one,
    // without a callback.
    static void OfferPrimaryInterstitial();
    static void OfferInterstitial();
    static void ShowPanelBonus();
    static void ShowPanelEndWorld();
    // Through the hook, or straight through the engine's scenes (which logs unknown names).
    static void LoadScene(engine::Engine& engine, const std::string& sceneName);

    // Unsets every hook.
    static void Clear();
};

}  // namespace game
