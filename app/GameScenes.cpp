#include "app/GameScenes.h"

#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/gameplay/LevelPanels.h"
#include "game/gameplay/MainGameScene.h"
#include "game/menus/BootScenes.h"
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
                       const std::optional<game::HeroRig>& rig)
    : engine_(engine),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    // The boot scene first: the first scene registered is the one the build opens with.
    game::BootScenes::Register(engine);
    // The panels made from templates (the level's, the world map, the calendar, the shops)
    // before the scenes that look for them.
    game::LevelPanels::RegisterTemplates(engine, rig);
    game::MainMenuScene::Register(engine, rig);
    game::FirstCharacterStage::Register(engine, rig);
    game::MainGameScene::Register(engine, catalogue, rig);
    game::ConfirmPopupTemplate::Register(engine);
    game::RatingPanelTemplate::Register(engine);
    game::RatingManager::Create(engine, review_.get());
    game::NotificationController::Use(*reminders_, *clock_);
}

GameScenes::~GameScenes() { game::NotificationController::Release(*reminders_); }

void GameScenes::StartAtBoot() { engine_.scenes().LoadScene(game::SceneNames::FirstLoadScene); }

}  // namespace app
