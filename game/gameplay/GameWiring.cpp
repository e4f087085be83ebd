/*
 * Fills static hooks with small functions that forward each request to the ads, the HUD, the boss,
 * analytics or the scene loader. Nothing is called while connecting: the functions look up their
 * target when they run, so the order in which the targets come to life does not matter, and most
 * requests simply lapse when the target is absent.
 */
#include "game/gameplay/GameWiring.h"

#include "game/ads/AdsManager.h"
#include "game/ads/FBAnalytics.h"
#include "game/ads/RatingHooks.h"
#include "game/blocks/ItemGift.h"
#include "game/blocks/ItemKey.h"
#include "game/data/Context.h"
#include "game/enemies/BossController.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelTexts.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/MapLoader.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

// The argument is a pointer to member, so it names which panel is meant without needing a manager;
// the object is looked up at the time of the call. A missing manager or panel is silently ignored.
void ShowPanel(engine::GameObject* GUIManager::*panel) {
    if (GUIManager::instance != nullptr && GUIManager::instance->*panel != nullptr) {
        (GUIManager::instance->*panel)->SetActive(true);
    }
}

}  // namespace

// Plain assignment makes repeated calls harmless: each hook is replaced by an equal one.
void GameWiring::ConnectHooks() {
    LevelExitHooks::checkInterstitial = [] { return AdsManager::instance != nullptr && AdsManager::instance->CheckInterstitial(); };
    LevelExitHooks::showPrimaryInterstitial = [] {
        if (AdsManager::instance == nullptr) return;
        // Clears a callback left by an earlier request so that it does not run for this ad.
        AdsManager::instance->callbackShowInterstitial = nullptr;
        AdsManager::instance->ShowPrimaryInterstitial();
    };
    LevelExitHooks::showInterstitial = [] {
        if (AdsManager::instance != nullptr) AdsManager::instance->ShowInterstitial();
    };
    LevelExitHooks::showPanelBonus = [] {
        if (GamePlayController::instance != nullptr) GamePlayController::instance->ShowPanelBonus();
    };
    LevelExitHooks::showPanelEndWorld = [] { ShowPanel(&GUIManager::panelEndWorld); };
    LevelExitHooks::loadScene = [](engine::Engine& engine, const std::string& scene) {
        // The loading scene is used when it is registered; otherwise the target is loaded
        // directly, which lets a smaller setup change levels too.
        if (engine.scenes().Has(SceneNames::Loading)) {
            LoadingSceneManager::LoadScene(engine, scene);
        } else {
            engine.scenes().LoadScene(scene);
        }
    };

    ItemKey::killBoss = [] {
        if (BossController::instance != nullptr) BossController::instance->KillBoss();
    };
    ItemKey::showPanelEndWorld = [] { ShowPanel(&GUIManager::panelEndWorld); };
    // The same test the end-of-world panel makes for its closing message.
    ItemKey::isLastKey = [] {
        const GamePlayController* gameplay = GamePlayController::instance;
        // Without a loaded map the key counts as not the last.
        if (gameplay == nullptr || gameplay->mapLoader == nullptr) return false;
        return PanelTexts::WorldOfMap(gameplay->mapLoader->GetMapName()) == PanelEndWorld::kLastWorld;
    };
    ItemGift::showVideoAds = [](const std::string& reason, ItemGift::Callback onSuccess, ItemGift::Callback onFailure) {
        // Both callbacks are moved on, as this function has no further use for them.
        Context::ShowVideoAds(reason, std::move(onSuccess), std::move(onFailure));
    };
    ItemGift::showPanelVideoGift = [] {
        if (GUIManager::instance != nullptr) GUIManager::instance->ShowPanelVideoGift();
    };

    RatingHooks::logEvent = [](const std::string& name) { FBAnalytics::LogEvent(name); };
    RatingHooks::setIsRate = [] { Context::isRate = true; };
    RatingHooks::offerInterstitial = [] {
        if (AdsManager::instance != nullptr) AdsManager::instance->ShowInterstitial();
    };
}

}  // namespace game
