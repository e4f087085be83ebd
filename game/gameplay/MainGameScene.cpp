#include "game/gameplay/MainGameScene.h"

#include <string>
#include <utility>

#include "game/blocks/ItemTemplates.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameTemplates.h"
#include "game/gameplay/GameWiring.h"
#include "game/gameplay/HudTemplate.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/PanelBoostItemTemplate.h"
#include "game/gameplay/PanelCompleteWorldTemplate.h"
#include "game/gameplay/PanelContinueTemplate.h"
#include "game/gameplay/PanelEndWorldTemplate.h"
#include "game/gameplay/PanelGameOverTemplate.h"
#include "game/gameplay/PanelStartWorldTemplate.h"
#include "game/gameplay/PanelTemplates.h"
#include "game/gameplay/PanelVideoGiftTemplate.h"
#include "game/gameplay/SoundController.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/LevelStage.h"
#include "game/level/MapLoader.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "game/menus/PanelFreeCoinTemplate.h"
#include "game/menus/PanelSelectMap.h"
#include "game/menus/PanelSelectMapTemplate.h"
#include "game/player/CharacterController.h"
#include "game/player/HeroTemplate.h"
#include "game/player/InputController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace game {

void MainGameScene::Register(engine::Engine& engine, MapAssetManager& catalogue, std::optional<HeroRig> rig,
                             Panels panels) {
    HeroTemplate::Register(engine, std::move(rig));
    GameTemplates::RegisterAll(engine);
    HudTemplate::Register(engine);
    PanelDailyLoginTemplate::Register(engine);
    PanelSelectMapTemplate::Register(engine);
    if (panels == Panels::All) {
        PanelTemplates::RegisterAll(engine);
        if (!engine.templates().Has(ConfirmPopup::path)) ConfirmPopupTemplate::Register(engine);
    }
    GameWiring::ConnectHooks();
    engine.scenes().Register(GamePlayController::kGameScene,
                             [&catalogue, panels](engine::Scene& scene) { Build(scene, catalogue, panels); });
}

void MainGameScene::Build(engine::Scene& scene, MapAssetManager& catalogue, Panels panels) {
    SoundController::Create(scene.engine());
    const LevelStage stage(scene, catalogue);
    MapLoader& loader = stage.mapLoader();
    // The level's theme music, through the process-wide sound player.
    loader.playMusic = [](const std::string& clip) {
        if (SoundController::instance != nullptr) SoundController::instance->PlayMusic(clip);
    };

    engine::GameObject& object = scene.CreateObject("GamePlayController");
    auto& gameplay = object.AddComponent<GamePlayController>();
    gameplay.mapLoader = &loader;
    gameplay.characterController = stage.hero().GetComponent<CharacterController>();
    gameplay.itemSpawnController = &ItemTemplates::CreateItemSpawner(scene);
    gameplay.coinModel = &ItemTemplates::CreateCoinModel(scene);
    BuildHud(scene, stage.hero(), gameplay, panels);
}

// Built inactive and switched on once every reference is in place, so the HUD wakes wired.
void MainGameScene::BuildHud(engine::Scene& scene, engine::GameObject& hero, GamePlayController& gameplay,
                             Panels panels) {
    engine::GameObject& root = scene.CreateObject("HUD");
    root.SetActive(false);
    const HudParts hud = HudTemplate::Build(root);
    GUIManager& gui = *hud.guiManager;
    PanelBoostItemTemplate::Attach(gui);
    // Made on first use, from the world-start panel.
    gui.panelDailyLoginTemplate = PanelDailyLoginController::path;
    gui.panelSelectMapTemplate = PanelSelectMap::path;
    if (panels == Panels::All) AddLevelPanels(scene, gui);
    gameplay.guiManager = &gui;
    gameplay.textTime = hud.textTime;
    gameplay.textWorld = hud.textWorld;
    gameplay.textCoin = hud.textCoin;
    gameplay.textLive = hud.textLive;
    hud.controls->inputController = hero.GetComponent<InputController>();
    if (auto* pipes = hero.GetComponentInChildren<CharacterPipeController>(true)) {
        pipes->buttonPipe = &gui.buttonPipe->gameObject();
    }
    root.SetActive(true);
}

void MainGameScene::AddLevelPanels(engine::Scene& scene, GUIManager& gui) {
    const std::pair<const char*, engine::GameObject * GUIManager::*> panels[] = {
        {PanelStartWorldTemplate::path, &GUIManager::panelStartWorld},
        {PanelContinueTemplate::path, &GUIManager::panelContinue},
        {PanelGameOverTemplate::path, &GUIManager::panelGameOver},
        {PanelCompleteWorldTemplate::path, &GUIManager::panelCompleteWorld},
        {PanelEndWorldTemplate::path, &GUIManager::panelEndWorld},
        {PanelVideoGiftTemplate::path, &GUIManager::panelVideoGift},
        {PanelFreeCoinTemplate::path, &GUIManager::panelFreeCoin},
    };
    for (const auto& [path, field] : panels) {
        engine::GameObject* panel = scene.engine().InstantiateInactive(path, scene);
        if (panel == nullptr) continue;  // the pool logged the missing template
        panel->transform().SetParent(&gui.transform(), false);
        gui.*field = panel;
    }
}

}  // namespace game
