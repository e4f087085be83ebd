/*
 * Runs the tabbed shop in an engine and compares three things after each action: the entry's
 * buttons and mark, the shop's own fields, and what DataManager and GameData hold. Most tests
 * prepare the saved data first, then call Open, which builds the shop and runs a frame, and then
 * click a button or call its handler. Saved data outlives a shop, so tests that open several in a
 * row destroy the old one first and reset what the next case depends on. Tests that watch videos
 * call StartAds before Open.
 */
#include <gtest/gtest.h>

#include "ShopParts.h"
#include "game/ads/AdsFixture.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/shop/ShopText.h"
#include "platform/ui/Toggle.h"

namespace game {
namespace {

using testing_support::Shown;
using testing_support::WeaponSpec;

// The tabbed shop with six weapons and three skins, as the menu's layout has them: weapon
// 0 free, 1 to 3 for coins or videos, 4 and 5 daily-login rewards.
class WeaponShopTest : public testing_support::AdsTest {
protected:
    // Each row holds coins, videos, then whether there is a buy, a video and a daily-login button.
    // The row's index is the weapon's id in the tests.
    static constexpr WeaponSpec kWeapons[6] = {
        {0, 0, false, false, false},  {300, 3, true, true, false}, {500, 2, true, true, false},
        {800, 1, true, false, false}, {0, 5, false, true, true},   {0, 0, false, false, true},
    };

    // May be called again in one test, but it overwrites root, shop and daily, so the earlier root
    // has to be destroyed before that.
    void Open(bool isShopIngame) {
        root = &engine.CreateObject("shop menu");
        root->SetActive(false);
        shop = &root->AddComponent<PanelShopMenuController>();
        shop->isShopIngame = isShopIngame;
        shop->textCoin = &testing_support::MakeText(*root, "coins");
        daily = &engine.CreateObject("daily login", &root->transform());
        // Hidden at first, so that finding it active proves a click opened it.
        daily->SetActive(false);
        shop->panelDailyLogin = daily;
        // Weapons are given no id or controller here, unlike the skins below. Their place in the
        // list has to match the id all the same: Weapon(2) is expected to save its videos as
        // "Bullet2".
        for (const WeaponSpec& spec : kWeapons) {
            shop->panelShopBullets.push_back(&testing_support::MakeOwnedEntry(*root, spec));
        }
        for (int id = 0; id < 3; ++id) {
            auto& skin = testing_support::MakeOwnedEntry(*root, {1000, 2, true, true, false}, ShopGoods::Skin);
            skin.id = id;
            skin.panelShopController = shop;
            shop->panelShopCharacters.push_back(&skin);
        }
        // Activated only when both lists are filled; a frame then passes before a test looks at
        // the shop.
        root->SetActive(true);
        engine.RunFrame();
    }

    PanelShopOffer& Weapon(int id) const { return *shop->panelShopBullets[static_cast<std::size_t>(id)]; }
    PanelShopOffer& Skin(int id) const { return *shop->panelShopCharacters[static_cast<std::size_t>(id)]; }
    // Counts the marks of the weapons only, not of the skins. Exactly one is expected whichever
    // weapon is current, so a mark left behind on the old one shows up as 2.
    int Marks() const {
        int marks = 0;
        for (PanelShopOffer* entry : shop->panelShopBullets) marks += Shown(entry->objectCheck) ? 1 : 0;
        return marks;
    }

    // The click starts the video, which is closed either 0.3 seconds past the rewarded length or
    // after one second, as a skip. The last second lets the outcome reach the shop before the test
    // checks it.
    void Watch(const std::function<void()>& click, bool toTheEnd = true) {
        click();
        CloseTheAd(toTheEnd ? kRewardedSeconds + 0.3 : 1.0);
        Pass(1.0);
    }

    // Null until Open. After root->Destroy() and a frame they must not be used until Open has set
    // them again.
    engine::GameObject* root = nullptr;
    engine::GameObject* daily = nullptr;
    PanelShopMenuController* shop = nullptr;
};

TEST_F(WeaponShopTest, OnAFreshInstallWeaponZeroIsOwnedAndCurrent) {
    Open(false);
    EXPECT_TRUE(Weapon(0).isOwned);
    EXPECT_EQ(shop->currentBullet, &Weapon(0));
    EXPECT_FALSE(Shown(Weapon(0).buttonUse));
    EXPECT_TRUE(Shown(Weapon(0).objectCheck));
    EXPECT_EQ(Marks(), 1);
    // Buttons missing from the spec are null and count as hidden, so the flags in kWeapons are the
    // expected answers. Weapon 1 shows "0/3".
    for (int id = 1; id < 6; ++id) {
        const PanelShopOffer& entry = Weapon(id);
        EXPECT_FALSE(entry.isOwned) << id;
        EXPECT_FALSE(Shown(entry.buttonUse)) << id;
        EXPECT_EQ(Shown(entry.buttonBuy), kWeapons[id].buy) << id;
        EXPECT_EQ(Shown(entry.buttonVideo), kWeapons[id].video) << id;
        EXPECT_EQ(Shown(entry.buttonDailyLogin), kWeapons[id].dailyLogin) << id;
        if (entry.textNumberVideo != nullptr) {
            EXPECT_EQ(entry.textNumberVideo->text, ShopText::With("0/", kWeapons[id].numberVideo)) << id;
        }
    }
}

TEST_F(WeaponShopTest, BuyingNeedsTheCoinsAndIsPaidOnce) {
    struct Case {
        const char* name;
        int coins;
        int taps;
        bool owned;
        int coinsAfter;
    };
    // The weapon costs 300, so 350 leaves 50 and 299 is one too few. Three taps with 1000 coins
    // leave 700; paying each time would leave 100.
    const Case cases[] = {
        {"enough", 350, 1, true, 50},
        {"exactly enough", 300, 1, true, 0},
        {"too few", 299, 1, false, 299},
        {"repeated taps", 1000, 3, true, 700},
    };
    for (const Case& c : cases) {
        // Ownership is saved, so without this reset a weapon bought in one case would already be
        // owned in the next.
        DataManager::Store().SetInt("Weapon_1", 0);
        GameData::coin = c.coins;
        Open(false);
        // Calls the handler directly, so that later taps still arrive after the first purchase has
        // hidden the buy button.
        for (int i = 0; i < c.taps; ++i) Weapon(1).OnClickBuy();
        EXPECT_EQ(Weapon(1).isOwned, c.owned) << c.name;
        EXPECT_EQ(DataManager::HasWeapon(1), c.owned) << c.name;
        EXPECT_EQ(GameData::coin, c.coinsAfter) << c.name;
        EXPECT_EQ(shop->textCoin->text, ShopText::Counter(c.coinsAfter)) << c.name;
        EXPECT_EQ(Shown(Weapon(1).buttonBuy), !c.owned) << c.name;
        EXPECT_EQ(Shown(Weapon(1).buttonUse), c.owned) << c.name;
        EXPECT_EQ(DataManager::CurrentWeapon(), 0) << c.name << ": buying does not equip";
        root->Destroy();
        engine.RunFrame();
    }
}

TEST_F(WeaponShopTest, VideosUnlockAWeaponAndTheirCountIsSaved) {
    StartAds();
    Open(false);
    Watch([&] { Weapon(2).buttonVideo->Click(); });
    EXPECT_EQ(DataManager::GetNumberVideo("Bullet2"), 1);
    EXPECT_EQ(Weapon(2).textNumberVideo->text, "1/2");
    // Closed early: the count stays at 1 of 2, and the next full video is the one that unlocks the
    // weapon.
    Watch([&] { Weapon(2).buttonVideo->Click(); }, false);
    EXPECT_EQ(DataManager::GetNumberVideo("Bullet2"), 1) << "a skipped video does not count";
    EXPECT_FALSE(Weapon(2).isOwned);
    Watch([&] { Weapon(2).buttonVideo->Click(); });
    EXPECT_EQ(DataManager::GetNumberVideo("Bullet2"), 2);
    EXPECT_TRUE(DataManager::HasWeapon(2));
    EXPECT_FALSE(Shown(Weapon(2).buttonVideo));
    EXPECT_FALSE(Shown(Weapon(2).buttonBuy));
    EXPECT_TRUE(Shown(Weapon(2).buttonUse));
    EXPECT_EQ(analytics->Names().front(), "video_shop_bullet_2");
}

TEST_F(WeaponShopTest, AReachedVideoCountIsGrantedAtTheNextRefresh) {
    // Five of five videos are saved before the shop exists, and nothing is clicked afterwards, so
    // opening the shop alone has to grant the weapon and save it.
    DataManager::SetNumberVideo("Bullet4", 5);
    Open(false);
    EXPECT_TRUE(Weapon(4).isOwned);
    EXPECT_TRUE(DataManager::HasWeapon(4));
    EXPECT_FALSE(Shown(Weapon(4).buttonDailyLogin));
    EXPECT_EQ(Weapon(4).textNumberVideo->text, "5/5");
}

TEST_F(WeaponShopTest, UseEquipsAnOwnedWeaponAndMovesTheMark) {
    DataManager::OwnWeapon(3);
    Open(false);
    Weapon(3).buttonUse->Click();
    EXPECT_EQ(DataManager::CurrentWeapon(), 3);
    EXPECT_EQ(shop->currentBullet, &Weapon(3));
    EXPECT_TRUE(Shown(Weapon(3).objectCheck));
    EXPECT_FALSE(Shown(Weapon(3).buttonUse));
    EXPECT_FALSE(Shown(Weapon(0).objectCheck));
    EXPECT_TRUE(Shown(Weapon(0).buttonUse));
    EXPECT_EQ(Marks(), 1);
    // The handler is called directly because the button is hidden for a weapon that is not owned.
    // The call must change neither the saved weapon nor the mark.
    Weapon(1).OnClickUse();  // not owned
    EXPECT_EQ(DataManager::CurrentWeapon(), 3);
    EXPECT_EQ(Marks(), 1);

    // A second shop is built from scratch, so only the saved data can tell it that weapon 3 is
    // current.
    root->Destroy();
    engine.RunFrame();
    Open(false);
    EXPECT_EQ(shop->currentBullet, &Weapon(3)) << "the saved weapon is current on the next opening";
    EXPECT_EQ(Marks(), 1);
}

TEST_F(WeaponShopTest, TheDailyLoginButtonOpensTheCalendarOnlyFromTheMenu) {
    struct Case {
        const char* name;
        bool isShopIngame;
        bool hasPlayGame;
        bool opens;
    };
    const Case cases[] = {
        {"menu, past the first level", false, true, true},
        {"menu, before the first level", false, false, false},
        {"game scene", true, true, false},
    };
    for (const Case& c : cases) {
        // Written in every case, since the flag is saved and would otherwise carry over from the
        // case before.
        DataManager::SetFlag(PreferenceKeys::hasPlayGame, c.hasPlayGame);
        Open(c.isShopIngame);
        Weapon(5).buttonDailyLogin->Click();
        EXPECT_EQ(daily->activeSelf(), c.opens) << c.name;
        root->Destroy();
        engine.RunFrame();
    }
}

TEST_F(WeaponShopTest, TabsShowTheirPages) {
    // Builds its own root instead of calling Open, with just the pages and toggles. The shop and
    // daily members stay null here.
    root = &engine.CreateObject("tabs");
    root->SetActive(false);
    auto& tabs = root->AddComponent<PanelShopMenuController>();
    auto& items = engine.CreateObject("items page", &root->transform());
    auto& weapons = engine.CreateObject("weapons page", &root->transform());
    weapons.SetActive(false);
    tabs.panelItems = &items;
    tabs.panelBullets = &weapons;
    tabs.toggleItems = &engine.CreateObject("items tab", &root->transform()).AddComponent<engine::Toggle>();
    tabs.toggleBullets = &engine.CreateObject("weapons tab", &root->transform()).AddComponent<engine::Toggle>();
    root->SetActive(true);
    tabs.toggleItems->SetIsOn(true);
    EXPECT_TRUE(items.activeSelf());
    // Nothing links the two toggles in this test, so the old tab is switched off by hand before
    // the new one goes on.
    tabs.toggleItems->SetIsOn(false);
    tabs.toggleBullets->SetIsOn(true);
    EXPECT_TRUE(weapons.activeSelf());
    EXPECT_FALSE(items.activeSelf());
}

TEST_F(WeaponShopTest, SkinsAreBoughtUnlockedAndWorn) {
    int heads = 0;
    // The callback is static and captures a local by reference, so it has to be cleared before the
    // test ends. The EXPECT checks do not leave the test when they fail, so the last line is still
    // reached.
    PanelShopMenuController::setCharacterHead = [&] { ++heads; };
    StartAds();
    // One skin at 1000 leaves 500.
    GameData::coin = 1500;
    Open(true);
    EXPECT_FALSE(Skin(1).isOwned) << "no skin is owned by default";
    EXPECT_TRUE(Shown(Skin(1).buttonBuy));
    Skin(1).OnClickBuy();
    Skin(1).OnClickBuy();
    EXPECT_EQ(GameData::coin, 500) << "paid once";
    EXPECT_TRUE(DataManager::HasSkin(1));
    EXPECT_EQ(DataManager::CurrentSkin(), 0) << "buying does not dress the hero";
    Skin(1).buttonUse->Click();
    EXPECT_EQ(DataManager::CurrentSkin(), 1);
    EXPECT_TRUE(Shown(Skin(1).objectCheck));
    EXPECT_FALSE(Shown(Skin(0).objectCheck));
    // Only a lower bound: how often the head is refreshed is left open.
    EXPECT_GE(heads, 1);

    // A skin needs two videos, so the second full one unlocks it without coins. The count is saved
    // under "Skin2", while the event is named after "character".
    Watch([&] { Skin(2).buttonVideo->Click(); });
    Watch([&] { Skin(2).buttonVideo->Click(); });
    EXPECT_EQ(DataManager::GetNumberVideo("Skin2"), 2);
    EXPECT_TRUE(DataManager::HasSkin(2));
    EXPECT_EQ(analytics->Names().front(), "video_shop_character_2");
    PanelShopMenuController::setCharacterHead = nullptr;
}

}  // namespace
}  // namespace game
