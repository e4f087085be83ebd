// What the scenarios on the real scenes share: a save of their own, the level catalogue, an
// engine on the virtual clock (1/60 s a frame, seed 1, as the replays are recorded), the
// app's scenes, and the start-up's hooks; with the small steps a player takes (run frames
// until something shows, press a button that is on screen).
#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "MenuTestSupport.h"
#include "app/GameScenes.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/StartGameController.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"

namespace game::testing_support {

class GameScenesScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Context::Reset();
        DataManager::Use(store);
        // The app's own hooks into the start-up (app/main.cpp does the same).
        StartGameController::initContext = [this] { Context::Init(engine); };
        StartGameController::isContextInit = [] { return Context::isInit; };
    }
    void TearDown() override {
        engine.SetInputHook(nullptr);
        scenes.reset();
        // The scene's objects save as they go, so the engine goes before the save does.
        ownedEngine.reset();
        ContextStandIn::Disconnect();
        Context::Reset();
        DataManager::Release(store);
    }

    std::string Scene() { return engine.scenes().activeScene().name(); }
    template <typename Condition>
    bool RunUntil(Condition condition, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !condition(); ++i) engine.RunFrame();
        return condition();
    }
    // A press as a finger makes it: only on a button that is on screen and takes presses.
    static ::testing::AssertionResult Press(engine::Button* button, const char* what) {
        if (button == nullptr) return ::testing::AssertionFailure() << what << ": no such button";
        if (!button->gameObject().activeInHierarchy()) return ::testing::AssertionFailure() << what << ": not shown";
        if (!button->IsInteractable()) return ::testing::AssertionFailure() << what << ": not interactable";
        button->Click();
        return ::testing::AssertionSuccess();
    }
    static bool Open(const engine::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

    engine::MemoryPreferenceStore store;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    std::unique_ptr<engine::Engine> ownedEngine =
        std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(1.0 / 60.0), 1);
    engine::Engine& engine = *ownedEngine;
    std::unique_ptr<app::GameScenes> scenes;
};

}  // namespace game::testing_support
