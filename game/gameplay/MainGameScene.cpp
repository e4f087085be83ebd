/*
 * Sets up the level scene and builds it on every load. Register puts the templates and hooks in
 * place and leaves the scene list a callback; that callback runs Build, which makes the sound
 * player, the stage and the controller and passes them on to BuildHud. The Panels value given at
 * registration decides both which templates are added and what each load attaches.
 */
#include "game/gameplay/MainGameScene.h"

#include <string>

#include "game/blocks/ItemTemplates.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameTemplates.h"
#include "game/gameplay/GameWiring.h"
#include "game/gameplay/HudTemplate.h"
#include "game/gameplay/LevelPanels.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/SoundController.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/LevelStage.h"
#include "game/level/MapLoader.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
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
    if (panels == Panels::All) {
        LevelPanels::RegisterTemplates(engine, rig);
        LevelPanels::ConnectHooks();
        // The panels ask their questions (reset the run, no video) in the confirmation popup.
        if (!engine.templates().Has(ConfirmPopup::path)) ConfirmPopupTemplate::Register(engine);
    }
    // The rig is moved away here, so LevelPanels::RegisterTemplates has to take its copy first,
    // and rig must not be read after this line.
    HeroTemplate::Register(engine, std::move(rig));
    GameTemplates::RegisterAll(engine);
    HudTemplate::Register(engine);
    GameWiring::ConnectHooks();
    // The callback keeps a reference to the catalogue but a copy of panels, since Register's own
    // parameters are gone by the time a load runs it.
    engine.scenes().Register(GamePlayController::kGameScene,
                             [&catalogue, panels](engine::Scene& scene) { Build(scene, catalogue, panels); });
}

void MainGameScene::Build(engine::Scene& scene, MapAssetManager& catalogue, Panels panels) {
    SoundController::Create(scene.engine());
    const LevelStage stage(scene, catalogue);
    MapLoader& loader = stage.mapLoader();
    // The level's theme music, through the process-wide sound player.
    loader.playMusic = [](const std::string& clip) {
        // Looked up on each call, so the loader holds no pointer to the sound player, and music is
        // skipped while there is none.
        if (SoundController::instance != nullptr) SoundController::instance->PlayMusic(clip);
    };

    engine::GameObject& object = scene.CreateObject("GamePlayController");
    auto& gameplay = object.AddComponent<GamePlayController>();
    // The controller keeps these pointers after the local stage goes out of scope, so what they
    // point at has to live with the scene.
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
    if (panels == Panels::All) LevelPanels::Attach(scene, gui);
    gameplay.guiManager = &gui;
    gameplay.textTime = hud.textTime;
    gameplay.textWorld = hud.textWorld;
    gameplay.textCoin = hud.textCoin;
    gameplay.textLive = hud.textLive;
    hud.controls->inputController = hero.GetComponent<InputController>();
    // A hero without a pipe controller just leaves the button unlinked. With one,
    // HudTemplate::Build must already have set gui.buttonPipe.
    if (auto* pipes = hero.GetComponentInChildren<CharacterPipeController>(true)) {
        pipes->buttonPipe = &gui.buttonPipe->gameObject();
    }
    root.SetActive(true);
}

}  // namespace game
