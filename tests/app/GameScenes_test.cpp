// The game's scenes as the app registers them: the main menu has the testers' cheat button
// only when the app asks for it (--cheats), and that button opens the cheat panel.
#include "app/GameScenes.h"

#include <gtest/gtest.h>
#include <optional>

#include "../game/menus/MenuTestSupport.h"
#include "game/data/DataManager.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"

namespace {

// Each pass builds its own store, engine and scenes, so the start with cheats cannot inherit
// anything from the normal one.
TEST(GameScenes, TheMenuHasACheatButtonOnlyInATestersStart) {
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats ? "--cheats" : "a normal start");
        const engine::ScopedLogCapture log;
        engine::MemoryPreferenceStore store;
        // Paired with the Release at the end of the pass. The inner block makes sure the engine
        // and its scenes are gone before that, while the store still exists.
        game::DataManager::Use(store);
        {
            engine::Engine engine;
            game::MapAssetManager catalogue;
            std::optional<app::GameScenes> scenes;
            scenes.emplace(engine, store, catalogue, std::nullopt, game::MainGameScene::Panels::All,
                           game::MenuOptions{.cheatButton = cheats});
            engine.scenes().LoadScene(game::SceneNames::MainMenu);
            engine.RunFrame();
            auto* menu = engine.scenes().activeScene().Find("MainMenuController")->GetComponent<game::MainMenuController>();
            ASSERT_NE(menu, nullptr);
            // The panel is expected in both starts, closed at first; only the button depends on
            // the option.
            ASSERT_NE(menu->panelCheat, nullptr);
            EXPECT_FALSE(menu->panelCheat->activeSelf());
            EXPECT_EQ(menu->buttonCheat != nullptr, cheats);
            // Null in the normal pass, and a failed EXPECT above does not stop the test, so the
            // pointer is checked before use.
            if (menu->buttonCheat != nullptr) {
                EXPECT_TRUE(menu->buttonCheat->gameObject().activeInHierarchy());
                menu->buttonCheat->Click();
                EXPECT_TRUE(menu->panelCheat->activeSelf());
            }
            // Destroyed ahead of the engine and the catalogue it was given.
            scenes.reset();
        }
        game::DataManager::Release(store);
    }
}

}  // namespace
