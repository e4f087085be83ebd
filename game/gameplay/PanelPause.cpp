#include "game/gameplay/PanelPause.h"

#include "game/ads/AdsManager.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/PanelSettings.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

void PanelPause::Awake() {
    if (buttonRate != nullptr) buttonRate->AddListener([this] { OnClickRate(); });
    if (buttonSound != nullptr) buttonSound->AddListener([this] { OnClickSound(); });
    if (buttonHome != nullptr) buttonHome->AddListener([this] { OnClickHome(); });
    if (buttonResume != nullptr) buttonResume->AddListener([this] { OnClickResume(); });
    if (buttonSettings != nullptr) buttonSettings->AddListener([this] { OnClickSettings(); });
    isSoundOn = DataManager::IsSoundOn();
    RefreshSound();
}

void PanelPause::RefreshSound() {
    if (imageSound != nullptr) imageSound->sprite = isSoundOn ? spriteSoundOn : spriteSoundOff;
}

// No app-open ad greets the player coming back from the store.
void PanelPause::OnClickRate() {
    Context::isRate = true;
    engine().OpenURL(StorePageLink(engine()));
}

// Muted at once: the level music and every effect follow the saved switch.
void PanelPause::OnClickSound() {
    isSoundOn = !isSoundOn;
    DataManager::SetIsSoundOn(isSoundOn);
    if (SoundController::instance != nullptr) SoundController::instance->UpdateSound();
    RefreshSound();
}

// Leaving the level drops the power state, so any level chosen next starts small. Nothing
// is saved here, and time stays stopped until the main menu sets it going again.
void PanelPause::OnClickHome() {
    GameData::playerState = PlayerState::NORMAL;
    Context::isOutPipe = false;
    engine::SceneManager& scenes = engine().scenes();
    if (!scenes.Has(SceneNames::MainMenu)) {
        engine::Log::Error("PanelPause: no scene \"", SceneNames::MainMenu, "\" in this build; staying in the level");
        return;
    }
    if (scenes.Has(SceneNames::Loading)) {
        LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu);
    } else {
        scenes.LoadScene(SceneNames::MainMenu);
    }
}

// Made beside this panel the first time, with a canvas of its own over this one.
void PanelPause::OnClickSettings() {
    if (!settingsPanel_.IsAlive()) {
        engine::GameObject* made = engine().Instantiate(PanelSettings::path, transform().parent());
        if (made == nullptr) {
            engine::Log::Error("PanelPause: no template \"", PanelSettings::path, "\"; no settings panel");
            return;
        }
        settingsPanel_ = made->handle();
    }
    if (auto* settings = settingsPanel_.Get()->GetComponent<PanelSettings>()) settings->Open();
}

bool PanelPause::IsSettingsOpen() const {
    const engine::GameObject* panel = settingsPanel_.Get();
    if (panel == nullptr) return false;
    const auto* settings = panel->GetComponent<PanelSettings>();
    return panel->activeSelf() || (settings != nullptr && settings->closedFrame() == engine().time().frameCount());
}

void PanelPause::OnClickResume() {
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
    gameObject().SetActive(false);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->isPause = false;
    engine().time().SetTimeScale(1.0f);
}

}  // namespace game
