// The game's own scenes in the window: the boot scene and the loading scene, the main menu,
// the first-character scene and the game scene, the popup templates, and the desktop
// services the start-up and the menus use (return reminders, the review sheet). Start opens
// the boot scene, which runs the one-time start-up and leads into the main menu.
#pragma once

#include <memory>
#include <optional>

#include "game/gameplay/MainGameScene.h"
#include "game/menus/MainMenuScene.h"
#include "game/player/HeroRig.h"

namespace engine {
class DesktopReviewService;
class Engine;
class PreferenceStore;
class StoredNotificationService;
class SystemLocalClock;
}  // namespace engine

namespace game {
class MapAssetManager;
}

namespace app {

class GameScenes final {
public:
    // Registers every scene and template. The engine, the store and the level catalogue
    // must outlive this object. `panels`: the game scene with the level's panels (the game)
    // or its HUD alone, straight into play (the pause preview). `menu`: how the main menu is
    // built (a testers' start adds the cheat button).
    GameScenes(engine::Engine& engine, engine::PreferenceStore& preferences, game::MapAssetManager& catalogue,
               const std::optional<game::HeroRig>& rig,
               game::MainGameScene::Panels panels = game::MainGameScene::Panels::All, game::MenuOptions menu = {});
    ~GameScenes();
    GameScenes(const GameScenes&) = delete;
    GameScenes& operator=(const GameScenes&) = delete;

    // Opens the boot scene; the app context's start-up is then the boot scene's to run.
    void StartAtBoot();

private:
    engine::Engine& engine_;
    std::unique_ptr<engine::StoredNotificationService> reminders_;
    std::unique_ptr<engine::SystemLocalClock> clock_;
    std::unique_ptr<engine::DesktopReviewService> review_;
};

}  // namespace app
