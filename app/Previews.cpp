#include "app/Previews.h"

#include <array>

#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/review/DesktopReviewService.h"

namespace app {
namespace {

constexpr std::array<const char*, 4> kNames{"boot", "popup", "rating", "pause"};

// Opens the pause panel as the pause button does, but without its ad, once play has started
// (the start of play sets time going, which the pause stops again).
class OpenPauseWhenPlaying final : public engine::Component {
protected:
    void Update() override {
        constexpr int kFramesOfPlay = 3;
        if (++frames_ < kFramesOfPlay || game::GUIManager::instance == nullptr) return;
        engine::GameObject* panel = game::GUIManager::instance->panelPause;
        if (panel != nullptr) {
            engine().time().SetTimeScale(0.0f);
            if (game::GamePlayController::instance != nullptr) game::GamePlayController::instance->isPause = true;
            panel->SetActive(true);
        }
        gameObject().Destroy();
    }

private:
    int frames_ = 0;
};

}  // namespace

bool Preview::IsName(const std::string& name) {
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

std::string Preview::Names() {
    std::string names;
    for (const char* known : kNames) names += (names.empty() ? "" : ", ") + std::string(known);
    return names;
}

Preview::Preview(engine::Engine& engine, engine::PreferenceStore& preferences, const std::string& name)
    : engine_(engine),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    game::ConfirmPopupTemplate::Register(engine);
    game::RatingPanelTemplate::Register(engine);
    if (name == "boot") Boot();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
    if (name == "pause") Pause();
}

Preview::~Preview() { game::NotificationController::Release(*reminders_); }

void Preview::Boot() {
    game::BootScenes::Register(engine_);
    // Until the main menu exists, the boot scene leads to the showcase.
    game::FirstLoadScene::sceneToLoad = kShowcaseScene;
    game::NotificationController::Use(*reminders_, *clock_);
    engine_.scenes().LoadScene(game::SceneNames::FirstLoadScene);
}

void Preview::Popup() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::ConfirmPopup::Init(engine).ShowPopupYesNoWithClose(
        "Reset Data", "Your game will be reset. Are you sure?",
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Congratulation", "You got 150 coins", {}, {}, "Claim");
        },
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Not Unlock", "Clear World 1-1 to unlock", {}, {}, "OK");
        },
        "Yes", "No");
}

void Preview::Rating() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::RatingManager::Create(engine, review_.get())
        .ShowRateIngame([] { engine::Log::Debug("rating preview: panel closed"); },
                        [&engine](int stars) {
                            // As the level's end does: high ratings lead to the store page.
                            if (stars > 3) engine.OpenURL(game::StorePageLink(engine));
                        });
    // As if the player had touched the fourth star, so the picture shows both colours.
    if (game::RatingPanel::_instance != nullptr) game::RatingPanel::_instance->Rate(4);
}

void Preview::Pause() {
    if (!engine_.scenes().Has(game::GamePlayController::kGameScene)) {
        engine::Log::Error("pause preview: the game scene is not registered");
        return;
    }
    engine_.scenes().LoadScene(game::GamePlayController::kGameScene);
    engine_.CreateObject("pause preview").AddComponent<OpenPauseWhenPlaying>();
}

}  // namespace app
