#include "app/Previews.h"

#include <array>

#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/gameplay/PanelTemplates.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/review/DesktopReviewService.h"

namespace app {
namespace {

// The in-level panels by preview name, with their templates.
struct PanelPreview {
    const char* name;
    const char* templatePath;
};
constexpr std::array<PanelPreview, 7> kPanels{{
    {"world-start", "Panels/PanelStartWorld"},
    {"continue", "Panels/PanelContinue"},
    {"game-over", "Panels/PanelGameOver"},
    {"world-complete", "Panels/PanelCompleteWorld"},
    {"end-world", "Panels/PanelEndWorld"},
    {"video-gift", "Panels/PanelVideoGift"},
    {"roulette", "Panels/PanelFreeCoin"},
}};

constexpr std::array<const char*, 3> kScreens{"boot", "popup", "rating"};

const PanelPreview* FindPanel(const std::string& name) {
    for (const PanelPreview& panel : kPanels) {
        if (name == panel.name) return &panel;
    }
    return nullptr;
}

}  // namespace

bool Preview::IsName(const std::string& name) {
    for (const char* known : kScreens) {
        if (name == known) return true;
    }
    return FindPanel(name) != nullptr;
}

std::string Preview::Names() {
    std::string names;
    for (const char* known : kScreens) names += (names.empty() ? "" : ", ") + std::string(known);
    for (const PanelPreview& panel : kPanels) names += ", " + std::string(panel.name);
    return names;
}

Preview::Preview(engine::Engine& engine, engine::PreferenceStore& preferences, const std::string& name)
    : engine_(engine),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    game::ConfirmPopupTemplate::Register(engine);
    game::RatingPanelTemplate::Register(engine);
    game::PanelTemplates::RegisterAll(engine);
    if (name == "boot") Boot();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
    if (const PanelPreview* panel = FindPanel(name)) Panel(panel->templatePath);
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

// The panel over the showcase, opened as the HUD opens it: made switched off, then switched
// on. Without a game scene its buttons that lead on only log that there is none.
void Preview::Panel(const std::string& templatePath) {
    engine_.scenes().LoadScene(kShowcaseScene);
    // What a player would have picked up by the end of a level, for the world-complete panel.
    game::Context::coinCollect = 9;
    engine::GameObject* panel = engine_.InstantiateInactive(templatePath, engine_.scenes().activeScene());
    if (panel == nullptr) {
        engine::Log::Error("preview: the panel template \"", templatePath, "\" is not registered");
        return;
    }
    panel->SetActive(true);
}

}  // namespace app
