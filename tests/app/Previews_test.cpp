/*
 * Opens previews by name on an engine without a window loop and checks which scene, panel or tab
 * they bring up. Constructing a Preview opens it, and the tests then step frames by hand where the
 * result needs them. The first fixture supplies an in-memory store and the game's scenes; the
 * pause test instead runs over the level that the shared game scene fixture sets up, and so passes
 * no scenes.
 */
#include "app/Previews.h"

#include <gtest/gtest.h>

#include "../game/menus/MenuTestSupport.h"
#include "app/GameScenes.h"
#include "app/Showcase.h"
#include "game/ads/RatingPanel.h"
#include "game/data/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/SceneNames.h"
#include "game/shop/PanelCharacterShop.h"
#include "game/shop/PanelShopMenuController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/notifications/StoredNotificationService.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace {

// Members are destroyed in reverse order, so the store, engine and catalogue outlive the scenes
// built from them. The scenes are optional because they can be built only once SetUp has prepared
// what they rely on.
struct PreviewTest : testing::Test {
    engine::ScopedLogCapture log;
    engine::MemoryPreferenceStore store;
    engine::Engine engine;
    game::MapAssetManager catalogue;
    std::optional<app::GameScenes> scenes;

    void SetUp() override {
        // DataManager is reached through static calls, so it is pointed at this test's store
        // before the scenes are built.
        game::DataManager::Use(store);
        game::testing_support::ContextStandIn::Disconnect();
        game::testing_support::RegisterPlaceholderScenes(engine, {app::kShowcaseScene});
        scenes.emplace(engine, store, catalogue, std::nullopt);
    }
    void TearDown() override {
        // Undoes SetUp backwards: the scenes go while DataManager still has its store, and the
        // store is released before it is destroyed.
        scenes.reset();
        game::DataManager::Release(store);
    }
};

TEST_F(PreviewTest, BootPlansTheRemindersAndEndsInTheMainMenu) {
    app::Preview preview(engine, &*scenes, store, "boot");
    EXPECT_EQ(engine.scenes().activeScene().name(), game::SceneNames::FirstLoadScene);
    // The limit of 600 frames turns a boot that never reaches the menu into a failed expectation
    // instead of an endless loop.
    for (int i = 0; i < 600 && engine.scenes().activeScene().name() != game::SceneNames::MainMenu; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(engine.scenes().activeScene().name(), game::SceneNames::MainMenu);
    EXPECT_EQ(engine::StoredNotificationService::Read(store).size(), 7u);
}

TEST_F(PreviewTest, TheMenuScenesOpenDirectlyAndRevealHasDrawnASkin) {
    const struct {
        const char* preview;
        const char* scene;
    } cases[] = {{"mainmenu", game::SceneNames::MainMenu},
                 {"firstcharacter", game::SceneNames::FirstCharacter},
                 {"reveal", game::SceneNames::FirstCharacter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preview);
        // Lives for one pass of the loop, so a preview is gone before the next one opens on the
        // same engine.
        app::Preview preview(engine, &*scenes, store, c.preview);
        engine.RunFrame();
        EXPECT_EQ(engine.scenes().activeScene().name(), c.scene);
    }
    // The last one drew.
    EXPECT_TRUE(game::DataManager::RandomSkin());
}

// The inner block ends the popup's preview before the rating one opens. No frame is run: both
// panels must be there as soon as the constructor returns.
TEST_F(PreviewTest, PopupAndRatingOpenOverTheShowcase) {
    {
        app::Preview popup(engine, &*scenes, store, "popup");
        ASSERT_NE(game::ConfirmPopup::_instance, nullptr);
        EXPECT_EQ(game::ConfirmPopup::_instance->textTitle->text, "Reset Data");
    }
    app::Preview rating(engine, &*scenes, store, "rating");
    ASSERT_NE(game::RatingPanel::_instance, nullptr);
    EXPECT_EQ(game::RatingPanel::_instance->currentStar, 4);
}

TEST_F(PreviewTest, EachShopPreviewOpensItsPanelOnItsTab) {
    struct Case {
        const char* name;
        const char* panel;
        const char* page;  // the menu shop's open page, or empty
    };
    const Case cases[] = {
        {"shop", "PanelShop", ""},
        {"shop-menu", "PanelShopMenu", "items"},
        {"shop-weapons", "PanelShopMenu", "weapons"},
        {"shop-skins", "PanelShopMenu", "skins"},
        {"character-shop", "PanelCharacterShop", ""},
    };
    for (const Case& c : cases) {
        app::Preview preview(engine, &*scenes, store, c.name);
        engine.RunFrame();
        engine::GameObject* panel = engine.scenes().activeScene().Find(c.panel);
        ASSERT_NE(panel, nullptr) << c.name;
        EXPECT_TRUE(panel->activeInHierarchy()) << c.name;
        // Panels without this controller skip the page checks. Comparing all three pages with the
        // expected name also proves the other two closed: for "weapons", items and skins must be
        // inactive and bullets active.
        if (auto* menu = panel->GetComponent<game::PanelShopMenuController>()) {
            EXPECT_TRUE(menu->panelItems->activeSelf() == (std::string(c.page) == "items")) << c.name;
            EXPECT_TRUE(menu->panelBullets->activeSelf() == (std::string(c.page) == "weapons")) << c.name;
            EXPECT_TRUE(menu->panelSkins->activeSelf() == (std::string(c.page) == "skins")) << c.name;
        }
        // Made a std::string because comparing two char pointers with == would compare addresses,
        // not text.
        if (std::string(c.name) == "character-shop") {
            EXPECT_EQ(panel->GetComponent<game::PanelCharacterShop>()->buttonCharacters.size(), 7u);
        }
    }
}

}  // namespace

namespace {

// Adds nothing to the shared fixture; it gives the pause test a suite name of its own.
class PausePreviewTest : public game::testing_support::GameSceneTest {};

TEST_F(PausePreviewTest, PauseOpensThePausePanelOverThePlayingLevel) {
    app::Preview pause(engine, nullptr, store, "pause");
    // Frames still run while the game is paused, so the checks below see a pause that has lasted,
    // with the time scale still at 0.
    engine.RunFrames(5);
    ASSERT_NE(game::GUIManager::instance, nullptr);
    ASSERT_NE(game::GUIManager::instance->panelPause, nullptr);
    EXPECT_TRUE(game::GUIManager::instance->panelPause->activeInHierarchy());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(game::GamePlayController::instance->isPause);
}

}  // namespace
