#include "app/Previews.h"

#include <array>

#include "app/Showcase.h"
#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/ads/StoreLink.h"
#include "game/menus/BootScenes.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/ConfirmPopupTemplate.h"
#include "game/menus/FirstLoadScene.h"
#include "game/menus/NotificationController.h"
#include "game/menus/SceneNames.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/notifications/SystemLocalClock.h"
#include "platform/review/DesktopReviewService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

constexpr std::array<const char*, 7> kNames{"boot",      "popup",        "rating",    "shop",
                                            "shop-menu", "shop-weapons", "shop-skins"};
constexpr const char* kCharacterShop = "character-shop";

}  // namespace

bool Preview::IsName(const std::string& name) {
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return name == kCharacterShop;
}

std::string Preview::Names() {
    std::string names;
    for (const char* known : kNames) names += (names.empty() ? "" : ", ") + std::string(known);
    return names + ", " + kCharacterShop;
}

Preview::Preview(engine::Engine& engine, engine::PreferenceStore& preferences, const std::string& name,
                 std::optional<game::HeroRig> rig)
    : engine_(engine),
      reminders_(std::make_unique<engine::StoredNotificationService>(preferences)),
      clock_(std::make_unique<engine::SystemLocalClock>()),
      review_(std::make_unique<engine::DesktopReviewService>(engine, game::StorePageLink(engine))) {
    game::ConfirmPopupTemplate::Register(engine);
    game::RatingPanelTemplate::Register(engine);
    game::ShopTemplates::Register(engine, std::move(rig));
    if (name == "boot") Boot();
    if (name == "popup") Popup();
    if (name == "rating") Rating();
    if (name == "shop") Shop(game::ShopTemplates::kPanelShop, 0);
    if (name == "shop-menu") Shop(game::ShopTemplates::kPanelShopMenu, 0);
    if (name == "shop-weapons") Shop(game::ShopTemplates::kPanelShopMenu, 1);
    if (name == "shop-skins") Shop(game::ShopTemplates::kPanelShopMenu, 2);
    if (name == kCharacterShop) Shop(game::ShopTemplates::kPanelCharacterShop, 0);
}

Preview::~Preview() { game::NotificationController::Release(*reminders_); }

void Preview::Boot() {
    game::BootScenes::Register(engine_);
    // Until the main menu exists, the boot scene leads to the showcase.
    game::FirstLoadScene::sceneToLoad = kShowcaseScene;
    game::NotificationController::Use(*reminders_, *clock_);
    engine_.scenes().LoadScene(game::SceneNames::FirstLoadScene);
}

void Preview::Popup() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::ConfirmPopup::Init(engine).ShowPopupYesNoWithClose(
        "Reset Data", "Your game will be reset. Are you sure?",
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Congratulation", "You got 150 coins", {}, {}, "Claim");
        },
        [&engine] {
            game::ConfirmPopup::Init(engine).ShowConfirmBox("Not Unlock", "Clear World 1-1 to unlock", {}, {}, "OK");
        },
        "Yes", "No");
}

void Preview::Rating() {
    engine_.scenes().LoadScene(kShowcaseScene);
    engine::Engine& engine = engine_;
    game::RatingManager::Create(engine, review_.get())
        .ShowRateIngame([] { engine::Log::Debug("rating preview: panel closed"); },
                        [&engine](int stars) {
                            // As the level's end does: high ratings lead to the store page.
                            if (stars > 3) engine.OpenURL(game::StorePageLink(engine));
                        });
    // As if the player had touched the fourth star, so the picture shows both colours.
    if (game::RatingPanel::_instance != nullptr) game::RatingPanel::_instance->Rate(4);
}

void Preview::Shop(const char* templatePath, int tab) {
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

}  // namespace app
