#include "app/Previews.h"

#include <array>
#include <chrono>

#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelBoostItemTemplate.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "game/menus/PanelSelectMap.h"
#include "game/menus/PanelSelectMapTemplate.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/review/DesktopReviewService.h"

namespace app {
namespace {

constexpr std::array<const char*, 6> kNames{"boot", "popup", "rating", "map", "daily", "boost"};

// Shows a panel template over the showcase, as the HUD does on first use.
void OpenPanel(engine::Engine& engine, const std::string& path) {
    if (engine::GameObject* panel = engine.pool().Spawn(path)) panel->SetActive(true);
}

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
      preferences_(preferences),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    game::ConfirmPopupTemplate::Register(engine);
    game::RatingPanelTemplate::Register(engine);
    if (name == "boot") Boot();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
    if (name == "map") Map();
    if (name == "daily") Daily();
    if (name == "boost") Boost();
}

Preview::~Preview() {
    game::NotificationController::Release(*reminders_);
    if (sampleSave_ != nullptr) {
        game::DataManager::Use(preferences_);
        game::Context::SetTodaySource(nullptr);
    }
}

void Preview::UseSampleSave() {
    sampleSave_ = std::make_unique<engine::MemoryPreferenceStore>();
    game::DataManager::Use(*sampleSave_);
}

void Preview::Map() {
    UseSampleSave();
    game::PanelSelectMapTemplate::Register(engine_);
    // Three levels of world 1 cleared, the second being played again.
    game::DataManager::SetListWorldUnlock("1_1:1_2:1_3");
    game::GameData::world = "1_2";
    engine_.scenes().LoadScene(kShowcaseScene);
    OpenPanel(engine_, game::PanelSelectMap::path);
}

void Preview::Daily() {
    UseSampleSave();
    game::PanelDailyLoginTemplate::Register(engine_);
    // Two gifts taken, the last one yesterday: the third day is due.
    const std::chrono::year_month_day today{std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{15}};
    game::Context::SetTodaySource([today] { return today; });
    game::DataManager::SetInt(game::PreferenceKeys::IndexDailyGift, 2);
    game::DataManager::SetString(game::PreferenceKeys::LastTimeClaimed,
                                 game::Context::FormatClaimDate(std::chrono::sys_days{today} - std::chrono::days{1}));
    engine_.scenes().LoadScene(kShowcaseScene);
    OpenPanel(engine_, game::PanelDailyLoginController::path);
}

void Preview::Boost() {
    UseSampleSave();
    game::PanelBoostItemTemplate::Register(engine_);
    // A big hero with one fire power-up in stock: the mushroom is held, the fire is free to
    // take and the shield is for coins or videos.
    game::GameData::playerState = game::PlayerState::BIG;
    game::GameData::coin = 250;
    game::DataManager::SetNumberBullet(1);
    engine_.scenes().LoadScene(kShowcaseScene);
    OpenPanel(engine_, game::PanelBoostItem::path);
}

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

}  // namespace app
