// What the in-level panels reach beside themselves, each one absent-safe: the scene's
// gameplay controller and HUD, and the ad mediator's banner and interstitial offer. A
// missing one is logged (naming the panel) and the step is skipped, so a panel shown in a
// preview or a test without the full scene never crashes.
#pragma once

#include <string_view>

namespace game {

class GamePlayController;
class GUIManager;

class PanelServices final {
public:
    PanelServices() = delete;

    // The controller of the game scene, or none (logged with `who`).
    static GamePlayController* Gameplay(std::string_view who);
    // The scene's HUD, or none (logged with `who`).
    static GUIManager* Gui(std::string_view who);

    // An interstitial when the pacing rule allows one; the caller goes on at once.
    static void OfferInterstitial();
    static void ShowBanner();
    static void HideBanner();
};

}  // namespace game
