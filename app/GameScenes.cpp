#include "app/GameScenes.h"

#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/gameplay/MainGameScene.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstCharacterStage.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/review/DesktopReviewService.h"

namespace app {

GameScenes::GameScenes(engine::Engine& engine, engine::PreferenceStore& preferences, game::MapAssetManager& catalogue,
                       const std::optional<game::HeroRig>& rig, game::MainGameScene::Panels panels,
                       game::MenuOptions menu)
    : engine_(engine),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    // The boot scene first: the first scene registered is the one the build opens with.
    game::BootScenes::Register(engine);
    // Then the game scene: with its panels it registers every panel template (the level's,
    // the world map, the calendar, the shops), which the main menu then finds there.
    game::MainGameScene::Register(engine, catalogue, rig, panels);
    game::MainMenuScene::Register(engine, rig, menu);
    game::FirstCharacterStage::Register(engine, rig);
    if (!engine.templates().Has(game::ConfirmPopup::path)) game::ConfirmPopupTemplate::Register(engine);
    if (!engine.templates().Has(game::RatingPanel::path)) game::RatingPanelTemplate::Register(engine);
    game::RatingManager::Create(engine, review_.get());
    game::NotificationController::Use(*reminders_, *clock_);
}

GameScenes::~GameScenes() { game::NotificationController::Release(*reminders_); }

void GameScenes::StartAtBoot() { engine_.scenes().LoadScene(game::SceneNames::FirstLoadScene); }

}  // namespace app
