/*
 * Drives the item shop on a hand-built panel through purchases, rewarded videos, the free-coin
 * wait and closing, and checks stored data, GameData and the labels. A test opens a panel with
 * Open, acts through button clicks or direct handler calls, and lets the ad fixture's clock end
 * the videos. GameData and DataManager hold static state that outlives a panel, so looped cases
 * reset the values they depend on and destroy the panel before the next one opens. Tests that look
 * at the HUD or at the pause flag create the gameplay controller with Gameplay() before the shop.
 */
#include <gtest/gtest.h>

#include "ShopParts.h"
#include "game/ads/AdsFixture.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/shop/ShopText.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using testing_support::ItemSpec;
using testing_support::Shown;
using Shop = testing_support::ShopUnderTest<PanelShopController>;

class ItemShopTest : public testing_support::AdsTest {
protected:
    // The game scene's controller with its HUD labels; no level, no hero.
    GamePlayController& Gameplay() {
        // Inactive while it is wired, so the controller is switched on with its callback and both
        // HUD labels already in place.
        engine::GameObject& object = engine.CreateObject("GamePlayController");
        object.SetActive(false);
        auto& gameplay = object.AddComponent<GamePlayController>();
        gameplay.showPanelWorldStart = [] {};
        gameplay.textCoin = &testing_support::MakeText(object, "hud coins");
        gameplay.textLive = &testing_support::MakeText(object, "hud lives");
        object.SetActive(true);
        return gameplay;
    }

    // Activates the panel last and runs one frame, so labels and buttons are read after the shop
    // has had a frame to set itself up. Values that must show on the labels at opening, such as
    // coins and lives, have to be set before this call.
    Shop Open(bool isShopIngame, const std::vector<ItemSpec>& specs) {
        Shop made(engine, isShopIngame, specs);
        made.root->SetActive(true);
        engine.RunFrame();
        return made;
    }

    // Plays the entry's video to its end (or closes it early) on the test ad network.
    void Watch(PanelShopItem& item, bool toTheEnd = true) {
        // Calls the handler directly, so the video starts whether or not the button is shown or
        // interactable.
        item.OnClickVideo();
        // Closing 0.3 seconds past the rewarded length counts as watched; closing after 1.0 second
        // is the skipped case, which must earn nothing.
        CloseTheAd(toTheEnd ? kRewardedSeconds + 0.3 : 1.0);
        Pass(1.0);
    }
};

// Each case buys once from a one-entry shop. A life at 200 from 250 coins leaves 50 coins and 6
// lives; the free coin entry turns 10 into 110. With 149 coins against a price of 150 nothing
// moves. The shield is affordable at 50 of 80 coins, but the shop has nothing to hand over for it,
// so the coins must stay.
TEST_F(ItemShopTest, BuyingTakesThePriceOnlyWhenTheCoinsAreThere) {
    struct Case {
        const char* name;
        Item type;
        int price;
        int coins;
        int coinsAfter;
        int livesAfter;
        int mushroomsAfter;
        int bulletsAfter;
    };
    const Case cases[] = {
        {"a life", Item::LIVE, 200, 250, 50, 6, 0, 0},           {"a mushroom", Item::MUSHROOM, 100, 100, 0, 5, 1, 0},
        {"a bullet", Item::BULLET, 150, 300, 150, 5, 0, 1},      {"coins", Item::COIN, 0, 10, 110, 5, 0, 0},
        {"too few coins", Item::BULLET, 150, 149, 149, 5, 0, 0}, {"nothing to give", Item::SHIELD, 50, 80, 80, 5, 0, 0},
    };
    Gameplay();
    for (const Case& c : cases) {
        // Only the running balance is set here; the stored one remains 0 until a purchase writes
        // it.
        GameData::coin = c.coins;
        GameData::life = 5;
        DataManager::SetNumberMushroom(0);
        DataManager::SetNumberBullet(0);
        Shop shop = Open(true, {{c.type, c.price, 1}});
        shop.items[0]->buttonBuy->Click();
        EXPECT_EQ(GameData::coin, c.coinsAfter) << c.name;
        // An unchanged balance means that no purchase was made, so the store must still hold 0
        // although GameData has 149 or 80. After the life purchase it must hold 50 straight away,
        // without a separate save.
        EXPECT_EQ(DataManager::Coin(), c.coinsAfter == c.coins ? 0 : c.coinsAfter) << c.name << ": saved at once";
        EXPECT_EQ(GameData::life, c.livesAfter) << c.name;
        EXPECT_EQ(DataManager::NumberMushroom(), c.mushroomsAfter) << c.name;
        EXPECT_EQ(DataManager::NumberBullet(), c.bulletsAfter) << c.name;
        EXPECT_EQ(shop.shop->textCoin->text, ShopText::Counter(c.coinsAfter)) << c.name;
        shop.root->Destroy();
        // Puts the stored balance back to 0, which the next case relies on to tell a saved
        // purchase from a refused one.
        DataManager::SetCoin(0);
    }
}

// One click has to reach three places: the shop's labels, the HUD's labels and the stored life
// count. The price of 200 takes 500 coins to 300, and 3 lives become 4.
TEST_F(ItemShopTest, ALifeBoughtInALevelShowsOnTheShopAndTheHud) {
    GamePlayController& gameplay = Gameplay();
    GameData::coin = 500;
    GameData::life = 3;
    Shop shop = Open(true, {{Item::LIVE, 200, 1}});
    EXPECT_EQ(shop.shop->textLive->text, "x3");
    EXPECT_EQ(shop.shop->textMushroom->text, "x0");
    shop.items[0]->buttonBuy->Click();
    EXPECT_EQ(shop.shop->textLive->text, "x4");
    EXPECT_EQ(gameplay.textLive->text, "x4");
    EXPECT_EQ(gameplay.textCoin->text, "x300");
    EXPECT_EQ(DataManager::Life(), 4);
}

TEST_F(ItemShopTest, TheMenuShopLeavesTheHudAlone) {
    GamePlayController& gameplay = Gameplay();
    GameData::coin = 500;
    Shop shop = Open(false, {{Item::LIVE, 200, 1}});
    // Written after the shop has opened, so only the purchase could replace it. The shop's own
    // label moves to x300 while this text has to survive.
    gameplay.textCoin->text = "hud";
    shop.items[0]->buttonBuy->Click();
    EXPECT_EQ(shop.shop->textCoin->text, "x300");
    EXPECT_EQ(gameplay.textCoin->text, "hud");
}

// An entry grants one unit each time its count reaches numberVideo, then starts again from zero.
// With two videos needed, watched, skipped, watched goes 1/2, 1/2, then one mushroom and 0/2. A
// skipped video neither adds to the count nor clears it.
TEST_F(ItemShopTest, VideosCountTowardsUnitsAndOnlyFinishedOnesCount) {
    struct Case {
        const char* name;
        int numberVideo;
        std::vector<bool> watched;  // true: to the end
        int mushrooms;
        const char* label;
    };
    const Case cases[] = {
        {"one video a unit", 1, {true}, 1, "0/1"},
        {"two units", 1, {true, true}, 2, "0/1"},
        {"half way", 2, {true}, 0, "1/2"},
        {"skipped one", 2, {true, false}, 0, "1/2"},
        {"completed", 2, {true, false, true}, 1, "0/2"},
    };
    StartAds();
    for (const Case& c : cases) {
        DataManager::SetNumberMushroom(0);
        // A new entry starts at 0 even when the case before ended at 1/2, so progress towards a
        // consumable item belongs to the entry and is not carried over by saved data.
        Shop shop = Open(false, {{Item::MUSHROOM, 100, c.numberVideo}});
        for (bool toTheEnd : c.watched) Watch(*shop.items[0], toTheEnd);
        EXPECT_EQ(DataManager::NumberMushroom(), c.mushrooms) << c.name;
        EXPECT_EQ(shop.items[0]->textVideo->text, c.label) << c.name;
        EXPECT_EQ(shop.shop->textMushroom->text, ShopText::Counter(c.mushrooms)) << c.name;
        shop.root->Destroy();
    }
    // The event list spans all the cases, so its front is the event of the first video in the
    // first case.
    EXPECT_EQ(analytics->Names().front(), "video_shop_item_MUSHROOM");
}

// The order matters: the video is started, the panel is destroyed, and only then does the ad
// finish with its full length watched. The late result must find that its entry is gone and leave
// the bullet stock at 0.
TEST_F(ItemShopTest, AVideoThatEndsAfterTheShopWentGrantsNothing) {
    StartAds();
    DataManager::SetNumberBullet(0);
    Shop shop = Open(false, {{Item::BULLET, 100, 1}});
    shop.items[0]->OnClickVideo();
    shop.root->Destroy();  // the scene changed while the video played
    CloseTheAd(kRewardedSeconds + 0.3);
    Pass(1.0);
    EXPECT_EQ(DataManager::NumberBullet(), 0);
}

TEST_F(ItemShopTest, WithNoVideoReadyTheProgressStays) {
    // Set before the ads start, so no request can be filled, the first one included.
    network->settings().fillRate = 0.0f;
    StartAds();
    Shop shop = Open(false, {{Item::LIVE, 100, 1}});
    GameData::life = 5;
    shop.items[0]->OnClickVideo();
    Pass(2.0);
    EXPECT_EQ(shop.items[0]->numberWatchedVideo, 0);
    EXPECT_EQ(GameData::life, 5);
    // Fatal on a mismatch, because the next line indexes the list. Exactly one notice is expected
    // for one tap.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "Notice");
}

// Follows the free-coin entry through a full cycle: free, watched, counting down, free again. The
// video button is interactable only while the label reads Free.
TEST_F(ItemShopTest, TheCoinEntryStartsTheFreeCoinCoolDown) {
    StartAds();
    Shop shop = Open(false, {{Item::COIN, 0, 1, true}});
    // The cast holds because the spec's fourth value made this entry a PanelShopItemCoin.
    auto& entry = static_cast<PanelShopItemCoin&>(*shop.items[0]);
    engine.RunFrame();
    EXPECT_EQ(entry.textTime->text, "Free");
    EXPECT_TRUE(entry.buttonVideo->interactable);
    GameData::coin = 7;
    Watch(entry);
    EXPECT_EQ(GameData::coin, 107);
    EXPECT_EQ(DataManager::Coin(), 107);
    // A point on the engine's clock, not a duration; the remaining wait is the difference from the
    // current time.
    const double freeAt = Context::nextTimeFreeCoin;
    // The wait is at most 90 seconds, and some of it has already run while Watch let time pass,
    // hence a range instead of an exact figure.
    EXPECT_GT(freeAt - engine.time().time(), 85.0);
    EXPECT_LE(freeAt - engine.time().time(), 90.0);
    engine.RunFrame();
    EXPECT_FALSE(entry.buttonVideo->interactable);
    // Between 85 and 90 seconds remain, which is one minute and some seconds. Only the minutes are
    // compared, since the seconds depend on how many frames have run.
    EXPECT_EQ(entry.textTime->text.substr(0, 3), "01:") << entry.textTime->text;
    while (engine.time().time() < freeAt - 5.5) engine.RunFrame();
    // The loop ends with about 5.5 seconds left, so the label shows a single-digit number of
    // seconds, and the button must still be locked this close to the end.
    EXPECT_EQ(entry.textTime->text.substr(0, 4), "00:0") << entry.textTime->text;
    EXPECT_FALSE(entry.buttonVideo->interactable);
    // Six seconds are more than the 5.5 that can remain, so this step crosses the end of the wait.
    Pass(6.0);
    EXPECT_EQ(entry.textTime->text, "Free");
    EXPECT_TRUE(entry.buttonVideo->interactable);
}

// The in-level shop starts time again and clears the pause. The start shop touches neither,
// because the level behind it has not begun. The menu shop sets the time scale to 1 but leaves the
// gameplay controller's pause flag as it was.
TEST_F(ItemShopTest, ClosingRestoresTimeUnlessTheShopCameFromTheWorldStart) {
    struct Case {
        const char* name;
        bool isShopIngame;
        bool isShopStart;
        float timeScale;
        bool isPause;
    };
    const Case cases[] = {
        {"in-level shop", true, false, 1.0f, false},
        {"start shop", true, true, 0.0f, true},
        {"menu shop", false, false, 1.0f, true},
    };
    GamePlayController& gameplay = Gameplay();
    for (const Case& c : cases) {
        Shop shop = Open(c.isShopIngame, {});
        // Set after the panel is already active, which works because the flag matters when the
        // shop closes.
        shop.shop->isShopStart = c.isShopStart;
        // Time stopped and the flag raised are the state an open shop leaves behind; starting
        // every case from it makes both a restore and a deliberate non-restore visible.
        engine.time().SetTimeScale(0.0f);
        gameplay.isPause = true;
        shop.shop->buttonClose->Click();
        EXPECT_FALSE(shop.root->activeSelf()) << c.name;
        EXPECT_EQ(engine.time().timeScale(), c.timeScale) << c.name;
        EXPECT_EQ(gameplay.isPause, c.isPause) << c.name;
        shop.root->Destroy();
    }
}

// Outside a level there is no hero to judge by, so neither opening nor buying may hide the Use
// button or the check mark that the layout shows. This holds for the mushroom with 3 in stock as
// well as for the bullet.
TEST_F(ItemShopTest, TheMenuShopKeepsTheButtonsOfItsLayout) {
    DataManager::SetNumberMushroom(3);
    Shop shop = Open(false, {{Item::MUSHROOM, 100, 1}, {Item::BULLET, 100, 1}});
    for (PanelShopItem* item : shop.items) {
        EXPECT_TRUE(Shown(item->buttonUse));
        EXPECT_TRUE(Shown(item->objectCheck));
        item->buttonBuy->Click();
        EXPECT_TRUE(Shown(item->buttonUse));
    }
    GameData::coin = 0;
    // Read again instead of assuming 3, because the Buy click in the loop may have added one.
    const int stock = DataManager::NumberMushroom();
    shop.items[0]->buttonUse->Click();
    EXPECT_EQ(DataManager::NumberMushroom(), stock) << "no hero to use it on in the menu";
}

}  // namespace
}  // namespace game
