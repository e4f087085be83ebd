#include "app/Previews.h"

#include "game/menus/PanelSettings.h"
#include "game/menus/PanelSettingsTemplate.h"
#include "platform/ui/UiSystem.h"

#include <array>
#include <chrono>

#include "app/GameScenes.h"
#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/StoreLink.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelBoostItemTemplate.h"
#include "game/gameplay/PanelTemplates.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "game/menus/PanelSelectMap.h"
#include "game/menus/PanelSelectMapTemplate.h"
#include "game/menus/SceneNames.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopTemplates.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

constexpr std::array<const char*, 19> kNames{"boot",      "mainmenu",     "firstcharacter", "reveal",    "popup",
                                             "rating",    "map",          "daily",          "boost",     "shop",
                                             "shop-menu", "shop-weapons", "shop-skins",     "pause",     "level",
                                             "settings",  "showcase2",    "showcase3",      "showcase8"};
constexpr const char* kCharacterShop = "character-shop";

// The level's own panels by preview name, with their templates.
struct LevelPanel {
    const char* name;
    const char* templatePath;
};
constexpr std::array<LevelPanel, 7> kLevelPanels{{
    {"world-start", "Panels/PanelStartWorld"},
    {"continue", "Panels/PanelContinue"},
    {"game-over", "Panels/PanelGameOver"},
    {"world-complete", "Panels/PanelCompleteWorld"},
    {"end-world", "Panels/PanelEndWorld"},
    {"video-gift", "Panels/PanelVideoGift"},
    {"roulette", "Panels/PanelFreeCoin"},
}};

const LevelPanel* FindLevelPanel(const std::string& name) {
    for (const LevelPanel& panel : kLevelPanels) {
        if (name == panel.name) return &panel;
    }
    return nullptr;
}

// Shows a panel template over the showcase, as the HUD does on first use.
void OpenPanel(engine::Engine& engine, const std::string& path) {
    if (engine::GameObject* panel = engine.pool().Spawn(path)) panel->SetActive(true);
}

// Opens the pause panel as the pause button does, but without its ad, once play has started
// (the start of play sets time going, which the pause stops again).
class OpenPauseWhenPlaying final : public engine::Component {
protected:
    void Update() override {
        constexpr int kFramesOfPlay = 3;
        if (++frames_ < kFramesOfPlay || game::GUIManager::instance == nullptr) return;
        engine::GameObject* panel = game::GUIManager::instance->panelPause;
        if (panel != nullptr) {
            engine().time().SetTimeScale(0.0f);
            if (game::GamePlayController::instance != nullptr) game::GamePlayController::instance->isPause = true;
            panel->SetActive(true);
        }
        gameObject().Destroy();
    }

private:
    int frames_ = 0;
};

}  // namespace

bool Preview::IsName(const std::string& name) {
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    if (name == kCharacterShop) return true;
    return FindLevelPanel(name) != nullptr;
}

std::string Preview::Names() {
    std::string names;
    for (const char* known : kNames) names += (names.empty() ? "" : ", ") + std::string(known);
    for (const LevelPanel& panel : kLevelPanels) names += ", " + std::string(panel.name);
    return names + ", " + kCharacterShop;
}

Preview::Preview(engine::Engine& engine, GameScenes* scenes, engine::PreferenceStore& preferences,
                 const std::string& name)
    : engine_(engine), preferences_(preferences) {
    if (name == "boot") {
        if (scenes != nullptr) {
            scenes->StartAtBoot();
        } else {
            engine::Log::Error("boot preview: the game's scenes are not registered");
        }
    }
    if (name == "pause") Pause();
    if (name == "level") Level();
    // The showcase of world 2's, world 3's or world 8's themes.
    if (name == "showcase2") engine_.scenes().LoadScene(ShowcaseSceneOf(2));
    if (name == "showcase3") engine_.scenes().LoadScene(ShowcaseSceneOf(3));
    if (name == "showcase8") engine_.scenes().LoadScene(ShowcaseSceneOf(8));
    if (name == "mainmenu") engine_.scenes().LoadScene(game::SceneNames::MainMenu);
    if (name == "firstcharacter") engine_.scenes().LoadScene(game::SceneNames::FirstCharacter);
    if (name == "reveal") Reveal();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
    if (name == "map") Map();
    if (name == "daily") Daily();
    if (name == "boost") Boost();
    if (name == "settings") Settings();
    if (name == "shop") Shop(game::ShopTemplates::kPanelShop, 0);
    if (name == "shop-menu") Shop(game::ShopTemplates::kPanelShopMenu, 0);
    if (name == "shop-weapons") Shop(game::ShopTemplates::kPanelShopMenu, 1);
    if (name == "shop-skins") Shop(game::ShopTemplates::kPanelShopMenu, 2);
    if (name == kCharacterShop) Shop(game::ShopTemplates::kPanelCharacterShop, 0);
    if (const LevelPanel* panel = FindLevelPanel(name)) OpenLevelPanel(panel->name, panel->templatePath);
}

Preview::~Preview() {
    if (sampleSave_ != nullptr) {
        game::DataManager::Use(preferences_);
        game::Context::SetTodaySource(nullptr);
    }
}

void Preview::UseSampleSave() {
    sampleSave_ = std::make_unique<engine::MemoryPreferenceStore>();
    game::DataManager::Use(*sampleSave_);
}

// The draw as the player's tap on Random makes it, on the scene's first frame.
void Preview::Reveal() {
    engine_.scenes().LoadScene(game::SceneNames::FirstCharacter);
    engine::GameObject* root = engine_.scenes().activeScene().Find("FirstCharacter");
    auto* scene = root != nullptr ? root->GetComponent<game::FirstCharacterScene>() : nullptr;
    if (scene == nullptr) {
        engine::Log::Error("reveal preview: the first-character scene has no controller");
        return;
    }
    scene->OnClickRandom();
}

void Preview::Map() {
    UseSampleSave();
    if (!engine_.templates().Has(game::PanelSelectMap::path)) game::PanelSelectMapTemplate::Register(engine_);
    // Three levels of world 1 cleared, the second being played again.
    game::DataManager::SetListWorldUnlock("1_1:1_2:1_3");
    game::GameData::world = "1_2";
    engine_.scenes().LoadScene(kShowcaseScene);
    OpenPanel(engine_, game::PanelSelectMap::path);
}

void Preview::Daily() {
    UseSampleSave();
    if (!engine_.templates().Has(game::PanelDailyLoginController::path)) {
        game::PanelDailyLoginTemplate::Register(engine_);
    }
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
    if (!engine_.templates().Has(game::PanelBoostItem::path)) game::PanelBoostItemTemplate::Register(engine_);
    // A big hero with one fire power-up in stock: the mushroom is held, the fire is free to
    // take and the shield is for coins or videos.
    game::GameData::playerState = game::PlayerState::BIG;
    game::GameData::coin = 250;
    game::DataManager::SetNumberBullet(1);
    engine_.scenes().LoadScene(kShowcaseScene);
    OpenPanel(engine_, game::PanelBoostItem::path);
}

// One of the level's panels over the showcase, made switched off and then switched on as
// the HUD opens it. Without a game scene, its buttons that lead on only log that there is none.
void Preview::OpenLevelPanel(const std::string& name, const std::string& templatePath) {
    UseSampleSave();
    if (!engine_.templates().Has(templatePath)) game::PanelTemplates::RegisterAll(engine_);
    // Halfway through the run: world 3-4, three lives, a few coins; the continue panel's
    // revives cost three videos (the longest caption); skin 5 shows the world-complete bonus.
    game::GameData::world = "3_4";
    game::GameData::life = 3;
    game::GameData::coin = 120;
    game::GameData::reviveConfig = {3, 3};
    game::Context::coinCollect = 9;
    if (name == "world-complete") game::DataManager::SetCurrentSkin(5);
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::GameObject* panel = engine_.InstantiateInactive(templatePath, engine_.scenes().activeScene());
    if (panel != nullptr) panel->SetActive(true);
}

// The settings panel over the showcase, with the keys' focus showing on it.
void Preview::Settings() {
    UseSampleSave();
    game::PanelSettingsTemplate::Register(engine_);
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::GameObject* panel = engine_.Instantiate(game::PanelSettings::path);
    if (panel == nullptr) return;
    if (auto* settings = panel->GetComponent<game::PanelSettings>()) settings->Open();
    engine::UiSystem::Of(engine_).ShowFocus();
}

void Preview::Pause() {
    if (!engine_.scenes().Has(game::GamePlayController::kGameScene)) {
        engine::Log::Error("pause preview: the game scene is not registered");
        return;
    }
    engine_.scenes().LoadScene(game::GamePlayController::kGameScene);
    engine_.CreateObject("pause preview").AddComponent<OpenPauseWhenPlaying>();
}

// The saved level being played, on a sample save whose counters are at their widest.
void Preview::Level() {
    if (!engine_.scenes().Has(game::GamePlayController::kGameScene)) {
        engine::Log::Error("level preview: the game scene is not registered");
        return;
    }
    UseSampleSave();
    game::GameData::coin = 99999;
    game::GameData::life = 5;
    game::DataManager::SetCoin(game::GameData::coin);
    engine_.scenes().LoadScene(game::GamePlayController::kGameScene);
}

void Preview::Shop(const char* templatePath, int tab) {
    UseSampleSave();
    // A player some levels in: coins to spend, a stored mushroom and fire flower, the flame
    // dart bought and in use, a video towards the boomerang, two skins and the third worn.
    game::GameData::coin = 1250;
    game::GameData::life = 5;
    game::DataManager::SetNumberMushroom(2);
    game::DataManager::SetNumberBullet(1);
    game::DataManager::OwnWeapon(1);
    game::DataManager::SetCurrentWeapon(1);
    game::DataManager::SetNumberVideo("Bullet2", 1);
    game::DataManager::OwnSkin(2);
    game::DataManager::OwnSkin(4);
    game::DataManager::SetCurrentSkin(2);
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::GameObject& canvas = engine_.CreateObject("shop canvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 50;
    engine::GameObject* panel = engine_.pool().Spawn(templatePath);
    if (panel == nullptr) return;  // the pool logged it
    panel->transform().SetParent(&canvas.transform(), false);
    auto* shop = panel->GetComponent<game::PanelShopMenuController>();
    if (shop == nullptr || tab == 0) return;
    engine::Toggle* toggle = tab == 1 ? shop->toggleBullets : shop->toggleSkins;
    if (toggle != nullptr) toggle->SetIsOn(true);
}

void Preview::Popup() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::ConfirmPopup::Init(engine).ShowPopupYesNoWithClose(
        "Reset Data", "Your game will be reset. Are you sure?",
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Congratulations!", "You got 150 coins", {}, {}, "Claim");
        },
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Locked", "Clear World 1-1 to unlock", {}, {}, "OK");
        },
        "Yes", "No");
}

void Preview::Rating() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    if (game::RatingManager::instance == nullptr) return;
    game::RatingManager::instance->ShowRateIngame([] { engine::Log::Debug("rating preview: panel closed"); },
                                                  [&engine](int stars) {
                                                      // As the level's end does: high ratings lead to the store page.
                                                      if (stars > 3) engine.OpenURL(game::StorePageLink(engine));
                                                  });
    // As if the player had touched the fourth star, so the picture shows both colours.
    if (game::RatingPanel::_instance != nullptr) game::RatingPanel::_instance->Rate(4);
}

}  // namespace app
