// The real game scene on the build's compiled levels and hero rig, headless, in a fresh
// save with five lives. Frames are 1/60 s, as on a phone.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/MainGameScene.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/MapAssetManager.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"

namespace game::testing_support {

class GameSceneTest : public SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        BeforeScene();
        GameData::LoadData();
        const std::string assets = QUILLORUN_ASSET_DIR;
        ASSERT_GE(catalogue.LoadFolder(assets + "/levels"), 1u);
        std::string error;
        const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        MainGameScene::Register(engine, catalogue, rig, ScenePanels());
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(2);
    }

    // Runs on the fresh save before it is read: a fixture that plays another level saves it here.
    virtual void BeforeScene() {}

    // The HUD alone, so play starts at once; a fixture of the full game says All.
    virtual MainGameScene::Panels ScenePanels() const { return MainGameScene::Panels::HudOnly; }

    CharacterController& Hero() const { return *GamePlayController::instance->characterController; }
    BaseObjectController& Body() const { return *Hero().baseObjectController; }
    engine::Vector3 HeroAt() const { return Hero().transform().position(); }

    // One frame with these input events arriving at its start.
    void Frame(const std::function<void(engine::Input&)>& events = {}) {
        engine.SetInputHook([this, events] {
            if (events) events(engine::Input::Of(engine));
        });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }

    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    engine::Engine engine;
};

}  // namespace game::testing_support
