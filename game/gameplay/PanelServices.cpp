/*
 * Finds the gameplay controller, the HUD and the ad manager through static instance pointers,
 * looked up afresh on each call. Gameplay and Gui may return null after logging, so callers must
 * test the result; a missing ad manager is passed over without a log line.
 */
#include "game/gameplay/PanelServices.h"

#include "game/ads/AdsManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "platform/engine/Log.h"

namespace game {

GamePlayController* PanelServices::Gameplay(std::string_view who) {
    if (GamePlayController::instance == nullptr) {
        engine::Log::Error(who, ": no gameplay controller in this scene; the step is skipped");
    }
    return GamePlayController::instance;
}

GUIManager* PanelServices::Gui(std::string_view who) {
    GamePlayController* gameplay = Gameplay(who);
    // Gameplay has already logged the missing controller, so no second message is needed.
    if (gameplay == nullptr) return nullptr;
    if (gameplay->guiManager == nullptr) engine::Log::Error(who, ": the game scene has no HUD; the step is skipped");
    return gameplay->guiManager;
}

void PanelServices::OfferInterstitial() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowInterstitial();
}

void PanelServices::ShowBanner() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

void PanelServices::HideBanner() {
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
}

}  // namespace game
