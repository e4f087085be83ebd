/*
 * Runs the main menu: button presses become scene changes, saved settings, open panels or a coin
 * reward for a watched video. Start binds the buttons and decides what opens by itself; after that
 * Update only keeps the free-coin button in step with the clock. The free-coin path goes from the
 * click through a confirm box and a video to OnVideoCompleted, which sets
 * Context::nextTimeFreeCoin, the time that both the button and the click check.
 */
#include "game/menus/MainMenuController.h"

#include "game/menus/PanelSettings.h"

#include <cmath>

#include "game/ads/AdsManager.h"
#include "game/ads/RatingManager.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// A scene may leave a button out: its pointer stays null and nothing is bound.
void Bind(engine::Button* button, std::function<void()> handler) {
    if (button != nullptr) button->AddListener(std::move(handler));
}

void ShowBanner() {
    if (AdsManager::instance != nullptr) AdsManager::instance->ShowBanner();
}

}  // namespace

void MainMenuController::Start() {
    // A level left while paused leaves the scale at 0, so it is reset before anything else.
    engine().time().SetTimeScale(1.0f);

    Bind(buttonPlay, [this] { OnClickPlay(); });
    Bind(buttonSound, [this] { OnClickSound(); });
    Bind(buttonRate, [this] { OnClickRate(); });
    Bind(buttonShop, [this] { OnClickShop(); });
    Bind(buttonFreeCoin, [this] { OnClickFreeCoin(); });
    Bind(buttonDailyLogin, [this] { OnClickDailyLogin(); });
    Bind(buttonSkin, [this] { OnClickSkin(); });
    Bind(buttonSettings, [this] { OnClickSettings(); });
    // Only a testers' start builds buttonCheat; players' menus have none to bind.
    Bind(buttonCheat, [this] { OnClickCheat(); });
    if (buttonSkin != nullptr) buttonSkin->gameObject().SetActive(DataManager::RandomSkin());

    isSoundOn = DataManager::IsSoundOn();
    RefreshSound();
    SoundController::Music(&SoundController::musicMenu);
    ShowBanner();

    Context::GetLastTimeClaimed();
    // Without the HasPlayGame test a new player would be met by the "Locked" box that
    // OnClickDailyLogin shows.
    if (Context::hasDailyReward && HasPlayGame()) OnClickDailyLogin();

    // The version is stored even when the notice is not shown, so a new player is not told later
    // about an update older than their first game. With 1 stored and version 2 the notice opens
    // once; the next start compares 2 with 2.
    if (DataManager::GetInt(PreferenceKeys::UpdateVersion) < version) {
        DataManager::SetInt(PreferenceKeys::UpdateVersion, version);
        if (HasPlayGame() && panelNewUpdate != nullptr) panelNewUpdate->SetActive(true);
    }
    UpdateFreeCoinButton();
}

void MainMenuController::Update() { UpdateFreeCoinButton(); }

float MainMenuController::Clock() const { return static_cast<float>(engine().time().time()); }

bool MainMenuController::HasPlayGame() { return DataManager::GetFlag(PreferenceKeys::hasPlayGame); }

// Rounds the minutes down and the seconds up, so the text reaches zero only when the time does:
// 64.2 gives 1 and ceil(4.2) = 5, "01:05", and 0.3 still gives "00:01".
std::string MainMenuController::CountdownText(float remaining) {
    int minutes = static_cast<int>(std::floor(remaining / 60.0f));
    int seconds = static_cast<int>(std::ceil(remaining - 60.0f * static_cast<float>(minutes)));
    // Rounding the seconds up turns 59.5 s into a full minute: show it as one, not as "00:60".
    if (seconds >= 60) {
        ++minutes;
        seconds -= 60;
    }
    std::string text = "0";
    text += std::to_string(minutes);
    text += ':';
    if (seconds < 10) text += '0';
    text += std::to_string(seconds);
    return text;
}

// The label is made from timeOut alone. Once the clock reaches nextTimeFreeCoin the three fields
// keep their last values and the text turns to "Free".
void MainMenuController::UpdateFreeCoinButton() {
    const float clock = Clock();
    const bool coolingDown = clock < Context::nextTimeFreeCoin;
    if (coolingDown) {
        const float remaining = Context::nextTimeFreeCoin - clock;
        timeOut = remaining;
        minute = static_cast<int>(std::floor(remaining / 60.0f));
        second = static_cast<int>(std::ceil(remaining - 60.0f * static_cast<float>(minute)));
    }
    if (textFreeCoin != nullptr) textFreeCoin->text = coolingDown ? CountdownText(timeOut) : "Free";
    if (buttonFreeCoin != nullptr) buttonFreeCoin->interactable = !coolingDown;
}

void MainMenuController::OnClickPlay() {
    LoadingSceneManager::LoadScene(engine(),
                                   DataManager::RandomSkin() ? SceneNames::MainGame : SceneNames::FirstCharacter);
}

void MainMenuController::OnClickSound() {
    isSoundOn = !isSoundOn;
    DataManager::SetIsSoundOn(isSoundOn);
    if (SoundController::instance != nullptr) SoundController::instance->UpdateSound();
    RefreshSound();
}

void MainMenuController::RefreshSound() {
    if (imageSound != nullptr) imageSound->sprite = isSoundOn ? spriteSoundOn : spriteSoundOff;
}

void MainMenuController::OnClickRate() {
    Context::isRate = true;
    engine().OpenURL(StorePageLink(engine()));
}

void MainMenuController::OnClickFreeCoin() {
    // The button is refreshed once a frame, so the time is checked again at the click itself.
    if (Clock() < Context::nextTimeFreeCoin) return;
    ConfirmPopup::Init(engine()).ShowPopupYesNoWithClose(
        "Free Coins", DataManager::FreeCoinConfirm(), [this] { ConfirmYes(); }, {}, "Yes", "No");
}

void MainMenuController::ConfirmYes() {
    // The video may outlive the menu (a scene change while it plays): its answer then finds
    // no controller and changes nothing.
    const engine::ObjectHandle self = gameObject().handle();
    // Wraps a handler so that it looks the menu up when the answer comes. The returned lambda
    // holds copies of the handle and the member pointer and never `this`, so it can outlive both
    // this call and the menu.
    auto withMenu = [self](void (MainMenuController::*handler)()) {
        return [self, handler] {
            engine::GameObject* object = self.Get();
            if (auto* menu = object != nullptr ? object->GetComponent<MainMenuController>() : nullptr) {
                (menu->*handler)();
            }
        };
    };
    Context::ShowVideoAds(kFreeCoinReason, withMenu(&MainMenuController::OnVideoCompleted),
                          withMenu(&MainMenuController::OnVideoFailed));
}

void MainMenuController::OnVideoCompleted() {
    // The cool-down counts from this answer, not from the click: at clock 200 the next offer opens
    // at 290. A failed video leaves it alone, so the player may try again at once.
    Context::nextTimeFreeCoin = Clock() + kFreeCoinCoolDown;
    // Range leaves its upper end out, so 151 is passed to let 150 be drawn.
    const int coins = engine().random().Range(kFreeCoinMin, kFreeCoinMax + 1);
    GameData::coin += coins;
    GameData::SaveCoin();
    ConfirmPopup::Init(engine()).ShowConfirmBox("Congratulations!", "You got " + std::to_string(coins) + " coins", {},
                                                {}, "Claim");
    ShowBanner();
}

void MainMenuController::OnVideoFailed() { ShowBanner(); }

void MainMenuController::OnClickShop() { ShowPanel(panelShop, panelShopTemplate, "shop"); }

void MainMenuController::OnClickSkin() { ShowPanel(panelSkin, panelSkinTemplate, "character shop"); }

void MainMenuController::OnClickCheat() {
    if (panelCheat != nullptr) panelCheat->SetActive(true);
}

void MainMenuController::OnClickDailyLogin() {
    if (HasPlayGame()) {
        ShowPanel(panelDailyLogin, panelDailyLoginTemplate, "daily-login");
    } else {
        ConfirmPopup::Init(engine()).ShowConfirmBox("Locked", "Clear World 1-1 to unlock", {}, {}, "OK");
    }
}

// The settings panel has a canvas of its own over the menu's, so it is made at the scene's root.
void MainMenuController::OnClickSettings() {
    // A handle is kept rather than a pointer, so a panel destroyed in the meantime is noticed and
    // made anew.
    if (!settingsPanel_.IsAlive()) {
        engine::GameObject* made = engine().Instantiate(PanelSettings::path);
        if (made == nullptr) {
            engine::Log::Error("MainMenuController: no template \"", PanelSettings::path, "\"; no settings panel");
            return;
        }
        settingsPanel_ = made->handle();
    }
    if (auto* settings = settingsPanel_.Get()->GetComponent<PanelSettings>()) settings->Open();
}

void MainMenuController::OnTestRate() {
    if (RatingManager::instance == nullptr) {
        engine::Log::Error("MainMenuController: no rating manager to ask for the review flow");
        return;
    }
    RatingManager::instance->ShowRateNative(
        [] { engine::Log::Debug("On Start Rating"); },
        [](bool launched) { engine::Log::Debug("On Rate Completed: ", launched ? "True" : "False"); });
}

// The panel comes by reference: one made from the template is written back to the menu's field,
// and later calls find it there and only switch it on.
void MainMenuController::ShowPanel(engine::GameObject*& panel, const std::string& templatePath, const char* what) {
    if (panel == nullptr && !templatePath.empty() && engine().templates().Has(templatePath)) {
        panel = engine().pool().Spawn(templatePath);
        if (panel != nullptr && panelParent != nullptr) {
            panel->transform().SetParent(panelParent, false);
            if (auto* rect = panel->GetComponent<engine::RectTransform>()) rect->Stretch();
        }
    }
    // One test covers an empty template path, an unregistered template and a spawn that gave
    // nothing.
    if (panel == nullptr) {
        engine::Log::Error("MainMenuController: the ", what, " panel is not available yet");
        return;
    }
    panel->SetActive(true);
}

}  // namespace game
