/*
 * Panels are scene objects switched on and off by null-tolerant helpers, and opening one from play
 * first stops time and sets the gameplay controller's isPause. Each frame Update takes away a
 * banner left over running play and matches the fire button to GameData and the hero. When the
 * level timer runs out, TimeOut freezes the world, shows its banner for a real second and then
 * hands over to GamePlayController::OnPlayerDie. Panels built from templates are kept in their
 * member after the first call, so later calls reuse the same object.
 */
#include "game/gameplay/GUIManager.h"

#include "game/ads/AdsManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/HurtFlash.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

GUIManager* GUIManager::instance = nullptr;

namespace {

// A panel the scene does not have is logged and skipped, so callers pass their member without
// testing it.
void Show(engine::GameObject* panel, const char* what) {
    if (panel == nullptr) {
        engine::Log::Error("GUIManager: the ", what, " panel is not in this scene");
        return;
    }
    panel->SetActive(true);
}

void Hide(engine::GameObject* panel) {
    if (panel != nullptr) panel->SetActive(false);
}

// Without a gameplay controller the game counts as still running, so the pause and shop buttons
// keep working in such a scene.
bool EndOfGame() {
    return GamePlayController::instance != nullptr && GamePlayController::instance->isEndGame;
}

}  // namespace

void GUIManager::Awake() {
    instance = this;
    if (buttonPause != nullptr) buttonPause->AddListener([this] { OnClickPause(); });
    if (buttonShop != nullptr) buttonShop->AddListener([this] { OnClickShop(); });
    SetIconBullet();
}

void GUIManager::OnDestroy() {
    // A newer manager may already have taken over in its own Awake; only the current one may clear
    // the pointer.
    if (instance == this) instance = nullptr;
}

void GUIManager::SetIconBullet() {
    if (iconBullet == nullptr || spriteBullet.empty()) return;
    const int weapon = DataManager::CurrentWeapon();
    // The weapon id is the index into the icons: with six icons, ids 0 to 5 have their own, while
    // 6 or -1 is logged and shows the first.
    if (weapon < 0 || weapon >= static_cast<int>(spriteBullet.size())) {
        engine::Log::Error("GUIManager: no icon for weapon ", weapon, "; showing weapon 0");
        iconBullet->sprite = spriteBullet.front();
        return;
    }
    iconBullet->sprite = spriteBullet[static_cast<std::size_t>(weapon)];
}

void GUIManager::Update() {
    KeepBannerOffThePlay();
    if (buttonFire == nullptr) return;
    const bool special = GameData::playerState == PlayerState::SPECIAL;
    // The state is compared first, so the object is switched only in the frame where the power
    // state changes.
    if (buttonFire->gameObject().activeSelf() != special) buttonFire->gameObject().SetActive(special);
    const CharacterController* hero =
        GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
    // In a scene without a hero the button stays dim and dead; otherwise the hero decides anew
    // each frame.
    const bool canFire = hero != nullptr && hero->CanFireBullet();
    buttonFire->interactable = canFire;
    if (canvasButtonFire != nullptr) canvasButtonFire->alpha = canFire ? 1.0f : 0.2f;
}

// The banner strip would lie over the ground the hero runs on. Whoever asked for it last (an
// ad that closed, a panel that closed under a revive), it goes while the level is played.
void GUIManager::KeepBannerOffThePlay() {
    const GamePlayController* gameplay = GamePlayController::instance;
    AdsManager* ads = AdsManager::instance;
    if (gameplay == nullptr || ads == nullptr || !ads->BannerWanted()) return;
    // Both the time scale and the flags are tested, because a time-out or an offered revive can
    // stop the world without isPause being set.
    const bool playing = engine().time().timeScale() > 0.0f && !gameplay->isPause && !gameplay->isEndGame;
    if (playing) ads->HideBanner();
}

void GUIManager::ShowHurtFlash() {
    if (hurtFlash != nullptr) hurtFlash->Flash();
}

void GUIManager::PauseGame() {
    engine().time().SetTimeScale(0.0f);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->isPause = true;
}

void GUIManager::OnClickPause() {
    if (EndOfGame()) return;
    if (AdsManager* ads = AdsManager::instance) {
        if (ads->CheckInterstitial()) {
            // The callback looks the manager up again instead of capturing this, so an ad that
            // closes after the scene is gone finds null rather than a destroyed object.
            ads->ShowInterstitial([] {
                if (GUIManager::instance != nullptr) GUIManager::instance->CallbackInterPause();
            });
        } else {
            ads->ShowBanner();
        }
    }
    PauseGame();
    Show(panelPause, "pause");
}

void GUIManager::CallbackInterPause() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

void GUIManager::OnClickShop() {
    if (EndOfGame()) return;
    PauseGame();
    Show(panelShop, "shop");
}

void GUIManager::ShowPanelBoost(bool isRevive) {
    if (panelBoostItem == nullptr) {
        // No boost panel in this scene: nothing to choose, so play starts (or goes on) at once.
        engine::Log::Debug("GUIManager: no boost panel; playing without a boost");
        if (!isRevive && GamePlayController::instance != nullptr) GamePlayController::instance->StartGame();
        return;
    }
    // The boost panel must know whether it follows a revive before it is switched on, since its
    // enable handler fills it at that moment.
    if (setBoostRevive) setBoostRevive(isRevive);
    Show(panelBoostItem, "boost");
}

void GUIManager::ShowPanelVideoGift() {
    PauseGame();
    Show(panelVideoGift, "video gift");
}

// The thumb controls are hidden here and come back in GamePlayController::Revive.
void GUIManager::TimeOut() {
    engine().time().SetTimeScale(0.0f);
    Hide(panelController);
    Show(panelTimeOut, "time-out");
    StartSequence(IETimeOut());
}

engine::Sequence GUIManager::IETimeOut() {
    // The time scale is zero by now, so a wait in game time would never end.
    co_await engine::WaitForSecondsRealtime(kTimeOutBanner);
    Hide(panelTimeOut);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->OnPlayerDie();
}

void GUIManager::ShowPanelContinue() { Show(panelContinue, "continue"); }
void GUIManager::ShowPanelGameOver() { Show(panelGameOver, "game-over"); }
void GUIManager::ShowPanelRate() { Show(panelRate, "rating"); }

void GUIManager::ShowPanelDailyLogin() {
    Show(PanelFromTemplate(panelDailyLoginTemplate, panelDailyLogin, "daily-login"), "daily-login");
}

void GUIManager::ShowPanelShopStart() {
    // Read before PanelFromTemplate, which fills panelShopStart; afterwards a fresh shop could not
    // be told from a kept one, and setShopStart is meant for the fresh one.
    const bool made = panelShopStart == nullptr;
    engine::GameObject* shop = PanelFromTemplate(panelShopStartTemplate, panelShopStart, "start shop");
    if (made && shop != nullptr && setShopStart) setShopStart(*shop);
    Show(shop, "start shop");
}

void GUIManager::ShowPanelMap() { Show(PanelFromTemplate(panelSelectMapTemplate, panelSelectMap, "world map"), "world map"); }

// The kept parameter refers to the caller's member, which is written only once a panel was
// spawned; after a failure the next call therefore tries again.
engine::GameObject* GUIManager::PanelFromTemplate(const std::string& templatePath, engine::GameObject*& kept,
                                                  const char* what) {
    if (kept != nullptr) return kept;
    if (templatePath.empty()) {
        engine::Log::Error("GUIManager: the ", what, " panel has no template in this build yet");
        return nullptr;
    }
    engine::GameObject* panel = engine().pool().Spawn(templatePath);
    if (panel == nullptr) return nullptr;  // the pool logged the unknown template
    panel->transform().SetParent(&transform(), false);
    panel->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        // Anchors on opposite corners with no size or position offset stretch the panel over its
        // whole parent.
        rect->anchorMin = {0.0f, 0.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->sizeDelta = {0.0f, 0.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
    }
    kept = panel;
    return kept;
}

}  // namespace game
