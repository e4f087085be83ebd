/*
 * Registers the templates of the in-level panels, creates the panels for a scene and connects the
 * menu and shop hooks to the start panel. `RegisterTemplates` comes before `Attach`, which
 * instantiates by template path and stores the results in the GUIManager; the hooks later find the
 * start panel through that manager.
 */
#include "game/gameplay/LevelPanels.h"

#include <utility>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItemTemplate.h"
#include "game/gameplay/PanelCompleteWorldTemplate.h"
#include "game/gameplay/PanelContinueTemplate.h"
#include "game/gameplay/PanelEndWorldTemplate.h"
#include "game/gameplay/PanelGameOverTemplate.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelStartWorldTemplate.h"
#include "game/gameplay/PanelTemplates.h"
#include "game/gameplay/PanelVideoGiftTemplate.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "game/menus/PanelFreeCoinTemplate.h"
#include "game/menus/PanelSelectMap.h"
#include "game/menus/PanelSelectMapTemplate.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace game {

namespace {

// Looked up afresh on each call, so no pointer outlives a scene. Null without a manager or a start
// panel, and callers must check for it.
PanelStartWorld* SceneStartWorld() {
    if (GUIManager::instance == nullptr || GUIManager::instance->panelStartWorld == nullptr) return nullptr;
    return GUIManager::instance->panelStartWorld->GetComponent<PanelStartWorld>();
}

}  // namespace

void LevelPanels::RegisterTemplates(engine::Engine& engine, std::optional<HeroRig> rig) {
    PanelTemplates::RegisterAll(engine);
    PanelSelectMapTemplate::Register(engine);
    PanelDailyLoginTemplate::Register(engine);
    PanelBoostItemTemplate::Register(engine);
    // Only the shop takes the rig; it is moved there, so `rig` must not be read after this call.
    ShopTemplates::Register(engine, std::move(rig));
}

void LevelPanels::Attach(engine::Scene& scene, GUIManager& gui) {
    engine::Engine& engine = scene.engine();
    // Panels are created inactive, so they stay hidden until something activates them.
    auto make = [&](const char* path) { return engine.InstantiateInactive(path, scene); };
    gui.panelStartWorld = make(PanelStartWorldTemplate::path);
    gui.panelContinue = make(PanelContinueTemplate::path);
    gui.panelGameOver = make(PanelGameOverTemplate::path);
    gui.panelCompleteWorld = make(PanelCompleteWorldTemplate::path);
    gui.panelEndWorld = make(PanelEndWorldTemplate::path);
    gui.panelVideoGift = make(PanelVideoGiftTemplate::path);
    gui.panelFreeCoin = make(PanelFreeCoinTemplate::path);
    PanelBoostItemTemplate::Attach(gui);
    ShopTemplates::ConnectHud(gui);
    // These two are handed over as template paths, not objects; no instance of them is made here.
    gui.panelSelectMapTemplate = PanelSelectMap::path;
    gui.panelDailyLoginTemplate = PanelDailyLoginController::path;
}

void LevelPanels::ConnectHooks() {
    // Does nothing while no start panel exists, so the map panel can also call it outside a level.
    PanelSelectMap::refreshPanelStartWorld = [] {
        if (PanelStartWorld* panel = SceneStartWorld()) panel->RefreshData();
    };
    PanelShopMenuController::setCharacterHead = [] {
        if (PanelStartWorld* panel = SceneStartWorld()) panel->SetCharacterHead();
    };
}

}  // namespace game
