/*
 * Spawns the registered shop panels from the engine's pool and checks that they arrive complete:
 * entries, tabs, labels, buttons and links between them. SetUp registers the templates before
 * anything is spawned, and Spawn hangs a panel under the canvas and gives it one frame. Saved data
 * and coins are set before spawning because the panels take their first state from them. The last
 * test reaches the shops through GUIManager and checks time scale and pause across opening and
 * closing.
 */
#include "game/shop/ShopTemplates.h"

#include <gtest/gtest.h>

#include "ShopParts.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkinManager.h"
#include "game/shop/ButtonCharacter.h"
#include "game/shop/PanelCharacterShop.h"
#include "game/shop/UiHeroFigure.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace game {
namespace {

using testing_support::Shown;

class ShopTemplatesTest : public testing_support::SavedDataTest {
protected:
    // Saved data is prepared first, then the templates are registered, since Spawn looks panels up
    // by path. The scene is loaded before the canvas is made, so the load cannot affect the
    // canvas.
    void SetUp() override {
        SavedDataTest::SetUp();
        ShopTemplates::Register(engine, std::nullopt, &catalogue);
        // An empty builder is enough: the tests need a current scene, not its contents.
        engine.scenes().Register("MainMenu", [](engine::Scene&) {});
        engine.scenes().LoadScene("MainMenu");
        canvas = &engine.CreateObject("canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    engine::GameObject& Spawn(const char* path) {
        engine::GameObject* panel = engine.pool().Spawn(path);
        EXPECT_NE(panel, nullptr) << path;
        panel->transform().SetParent(&canvas->transform(), false);
        engine.RunFrame();
        return *panel;
    }

    // Declared before the engine, so it is destroyed after it; the templates were given a pointer
    // to this catalogue. Its 7 skins are the 7 entries that the skin tab and the character shop
    // are expected to show.
    CharacterSkinManager catalogue = CharacterSkinManager::MakeCatalogue(7);
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
};

// The list order is fixed as coins, lives, mushrooms, bullets, and each entry must point back to
// this panel. The coin balance is set before spawning so that the label reads x260 on the first
// look.
TEST_F(ShopTemplatesTest, TheItemShopSellsItsFourKindsInTheLevel) {
    GameData::coin = 260;
    auto* shop = Spawn(ShopTemplates::kPanelShop).GetComponent<PanelShopController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isShopIngame);
    EXPECT_FALSE(shop->isShopStart);
    // Fatal on a mismatch, because the loop and the click below index up to position 3.
    ASSERT_EQ(shop->panelShopItem.size(), 4u);
    const Item types[] = {Item::COIN, Item::LIVE, Item::MUSHROOM, Item::BULLET};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shop->panelShopItem[i]->type, types[i]);
        EXPECT_EQ(shop->panelShopItem[i]->panelShopController, shop);
    }
    // The first entry needs the derived class, which adds the free-coin time label; a plain entry
    // of type COIN would not do.
    EXPECT_NE(dynamic_cast<PanelShopItemCoin*>(shop->panelShopItem[0]), nullptr);
    EXPECT_EQ(shop->textCoin->text, "x260");
    // Position 2 is the mushroom. The purchase has to succeed with 260 coins, so a template price
    // above that would fail here.
    shop->panelShopItem[2]->buttonBuy->Click();
    EXPECT_EQ(DataManager::NumberMushroom(), 1);
    EXPECT_EQ(shop->textMushroom->text, "x1");
    shop->buttonClose->Click();
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

// Marking adds the start flag and keeps the in-level flag, so the start shop is both. Given an
// object that is not a shop panel, the call reports it in the log and the test carries on.
TEST_F(ShopTemplatesTest, TheStartShopIsMarkedForTheWorldStart) {
    engine::GameObject& panel = Spawn(ShopTemplates::kPanelShop);
    ShopTemplates::SetShopStart(panel);
    auto* shop = panel.GetComponent<PanelShopController>();
    EXPECT_TRUE(shop->isShopIngame);
    EXPECT_TRUE(shop->isShopStart);
    // Has to exist before the call below, as it captures only what is logged during its lifetime.
    engine::ScopedLogCapture log;
    ShopTemplates::SetShopStart(*canvas);
    EXPECT_TRUE(log.Contains("not a shop panel")) << log.Text();
}

// Skin 2 is owned and worn before the panel spawns, so the skin tab must open with it as current,
// marked and without a Buy button. Weapon 0 is current without any preparation.
TEST_F(ShopTemplatesTest, TheMenuShopHasItemWeaponAndSkinTabs) {
    DataManager::OwnSkin(2);
    DataManager::SetCurrentSkin(2);
    auto* shop = Spawn(ShopTemplates::kPanelShopMenu).GetComponent<PanelShopMenuController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isShopIngame);
    ASSERT_EQ(shop->panelShopBullets.size(), 6u);
    ASSERT_EQ(shop->panelShopCharacters.size(), 7u);
    // A weapon's id equals its position in the list.
    for (int id = 0; id < 6; ++id) EXPECT_EQ(shop->panelShopBullets[static_cast<std::size_t>(id)]->id, id);
    EXPECT_NE(shop->panelShopBullets[4]->buttonDailyLogin, nullptr);
    EXPECT_NE(shop->panelShopBullets[5]->buttonDailyLogin, nullptr);
    EXPECT_EQ(shop->currentBullet, shop->panelShopBullets[0]);
    EXPECT_TRUE(shop->panelItems->activeSelf());
    EXPECT_FALSE(shop->panelBullets->activeSelf());
    // Only the new tab is switched on; nothing here turns the old one off. The previous page must
    // still disappear, so the template's tabs have to exclude each other.
    shop->toggleBullets->SetIsOn(true);
    EXPECT_TRUE(shop->panelBullets->activeSelf());
    EXPECT_FALSE(shop->panelItems->activeSelf());
    EXPECT_TRUE(Shown(shop->panelShopBullets[0]->objectCheck));
    shop->toggleSkins->SetIsOn(true);
    EXPECT_TRUE(shop->panelSkins->activeSelf());
    EXPECT_FALSE(shop->panelBullets->activeSelf());
    EXPECT_EQ(shop->currentCharacter, shop->panelShopCharacters[2]);
    EXPECT_TRUE(Shown(shop->panelShopCharacters[2]->objectCheck));
    EXPECT_FALSE(Shown(shop->panelShopCharacters[2]->buttonBuy));
    EXPECT_FALSE(Shown(shop->panelShopCharacters[0]->objectCheck)) << "skin 0 is not owned";
    EXPECT_TRUE(Shown(shop->panelShopCharacters[0]->buttonBuy));
}

// Only skin 1 is owned and worn, so button 1 is unlocked and selected while button 0 keeps its
// lock. The preview is a hero drawn through UI images instead of world renderers.
TEST_F(ShopTemplatesTest, TheCharacterShopShowsEverySkinAndThePreviewOnTheCanvas) {
    DataManager::OwnSkin(1);
    DataManager::SetCurrentSkin(1);
    auto* shop = Spawn(ShopTemplates::kPanelCharacterShop).GetComponent<PanelCharacterShop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->buttonCharacters.size(), 7u);
    EXPECT_EQ(shop->textPrice->text, "x500");
    EXPECT_FALSE(Shown(shop->buttonCharacters[1]->objectLock));
    EXPECT_TRUE(Shown(shop->buttonCharacters[1]->objectSelected));
    EXPECT_TRUE(Shown(shop->buttonCharacters[0]->objectLock));
    auto* figure = shop->characterCustom->gameObject().GetComponent<UiHeroFigure>();
    ASSERT_NE(figure, nullptr);
    // For the six parts, the renderer is disabled but keeps its sprite, and the image shows that
    // same sprite. The renderer thus remains the source of the picture without drawing it.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(figure->renderers[i]->enabled()) << "the world pass would draw it under the panel";
        EXPECT_EQ(figure->images[i]->sprite, figure->renderers[i]->sprite());
    }
    // The path combines the worn skin, 1, with the normal look.
    EXPECT_EQ(figure->images[0]->sprite, "hero/skin1/normal/head");
    EXPECT_FALSE(Shown(shop->panelUnlockCharacter));
}

// The folder after the skin decides the look: big, fire or normal. The part at the end differs
// between the samples and plays no role.
TEST(UiHeroFigureTest, TheLookComesFromTheSpritesPath) {
    EXPECT_EQ(UiHeroFigure::LookOfSprite("hero/skin3/big/head"), HeroLook::Big);
    EXPECT_EQ(UiHeroFigure::LookOfSprite("hero/skin3/fire/leg"), HeroLook::Fire);
    EXPECT_EQ(UiHeroFigure::LookOfSprite("hero/skin3/normal/body"), HeroLook::Normal);
    EXPECT_EQ(UiHeroFigure::LookOfSprite(""), HeroLook::Normal);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The HUD's shop button and the world-start panel's shop, through the HUD manager.
TEST_F(ShopTemplatesTest, TheHudOpensBothShopsAndEachCloseRestoresWhatItShould) {
    engine::GameObject& hud = engine.CreateObject("GUIManager", &canvas->transform());
    // Held inactive until the shop button is assigned, so the manager wakes with it in place.
    hud.SetActive(false);
    auto& gui = hud.AddComponent<GUIManager>();
    gui.buttonShop = &testing_support::MakeButton(hud, "shop button");
    hud.SetActive(true);
    engine::GameObject& play = engine.CreateObject("GamePlayController");
    play.SetActive(false);
    auto& gameplay = play.AddComponent<GamePlayController>();
    gameplay.showPanelWorldStart = [] {};
    play.SetActive(true);
    // Connects the shops to a HUD that is already active; afterwards panelShop exists but must
    // stay hidden until the button is clicked.
    ShopTemplates::ConnectHud(gui);
    engine.RunFrame();
    ASSERT_NE(gui.panelShop, nullptr);
    EXPECT_FALSE(gui.panelShop->activeSelf());

    // A running level is the starting point, so the stop on opening and the restart on closing are
    // both real changes: 1 to 0 and back to 1.
    engine.time().SetTimeScale(1.0f);
    gui.buttonShop->Click();
    EXPECT_TRUE(gui.panelShop->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_TRUE(gameplay.isPause);
    gui.panelShop->GetComponent<PanelShopController>()->buttonClose->Click();
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(gameplay.isPause);

    engine.time().SetTimeScale(0.0f);  // the world-start panel: the level is not running yet
    gui.ShowPanelShopStart();
    ASSERT_NE(gui.panelShopStart, nullptr);
    auto* start = gui.panelShopStart->GetComponent<PanelShopController>();
    EXPECT_TRUE(start->isShopStart);
    EXPECT_TRUE(start->isShopIngame);
    start->buttonClose->Click();
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // The pause flag was cleared by the first shop's close and must still be clear, so neither
    // opening nor closing the start shop may leave it raised.
    EXPECT_FALSE(gameplay.isPause);
    // Opening again must reuse the first panel, which is shown by the controller's address being
    // the same.
    gui.ShowPanelShopStart();
    EXPECT_EQ(gui.panelShopStart->GetComponent<PanelShopController>(), start) << "made once";
}

}  // namespace
}  // namespace game
