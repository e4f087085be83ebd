/*
 * Checks the Use button of the in-level shop against a real hero: when it is offered, what it does
 * to the hero and what it costs. OpenOver brings the hero into the wanted state, stocks one kind
 * of power-up and opens a one-entry shop. Using an item changes the hero, GameData, the stored
 * stock, the buttons and the label together, so the tests compare them after the same tap. The
 * handler is also called directly, because it must refuse on its own when the button is hidden.
 */
#include <gtest/gtest.h>

#include "ShopParts.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/player/HeroFixture.h"
#include "game/shop/ShopText.h"

namespace game {
namespace {

using testing_support::ItemSpec;
using testing_support::Shown;
using Shop = testing_support::ShopUnderTest<PanelShopController>;

// The in-level shop over a real hero: stored power-ups used on the spot.
class ShopUseTest : public testing_support::HeroTest {
protected:
    // The hero must exist and be settled before the shop opens, since the entry decides from his
    // state whether to offer Use. The price is 100 coins in every case.
    Shop OpenOver(PlayerState state, Item type, int stock) {
        CharacterController& player = Hero();
        // The firing state is reached in two steps: any state above NORMAL grows the hero first,
        // and SPECIAL then adds the second change.
        if (state != PlayerState::NORMAL) player.GoBig();
        if (state == PlayerState::SPECIAL) player.GoSpecial();
        RunSeconds(2.0f);  // the size change is over
        Gameplay();
        // Both counts are written, so the kind not under test is 0 and cannot affect the outcome.
        DataManager::SetNumberMushroom(type == Item::MUSHROOM ? stock : 0);
        DataManager::SetNumberBullet(type == Item::BULLET ? stock : 0);
        Shop shop(engine(), true, {{type, 100, 1}});
        shop.root->SetActive(true);
        engine().RunFrame();
        return shop;
    }

    // Meant for the two storable kinds; anything other than MUSHROOM reads the bullet count.
    static int Stock(Item type) {
        return type == Item::MUSHROOM ? DataManager::NumberMushroom() : DataManager::NumberBullet();
    }
};

// Use is offered only when there is stock and the hero would gain from it; the check mark appears
// when he already has the effect. A bullet takes a small hero straight to SPECIAL for one bullet
// and no mushroom, so a stock of 1 becomes 0.
TEST_F(ShopUseTest, AStoredPowerUpIsUsedOnTheHeroAtOnce) {
    struct Case {
        const char* name;
        Item type;
        PlayerState before;
        int stock;
        bool useShown;
        bool checkShown;
        PlayerState after;  // after a tap on Use (when shown)
    };
    const Case cases[] = {
        {"mushroom on a small hero", Item::MUSHROOM, PlayerState::NORMAL, 1, true, false, PlayerState::BIG},
        {"mushroom on a big hero", Item::MUSHROOM, PlayerState::BIG, 2, false, true, PlayerState::BIG},
        {"no mushroom stored", Item::MUSHROOM, PlayerState::NORMAL, 0, false, false, PlayerState::NORMAL},
        {"bullet on a small hero: mushroom, then fire", Item::BULLET, PlayerState::NORMAL, 1, true, false,
         PlayerState::SPECIAL},
        {"bullet on a big hero", Item::BULLET, PlayerState::BIG, 3, true, false, PlayerState::SPECIAL},
        {"bullet on a firing hero", Item::BULLET, PlayerState::SPECIAL, 1, false, true, PlayerState::SPECIAL},
    };
    for (const Case& c : cases) {
        // The case before may have changed the hero, so each one begins with a new set-up.
        Fresh();
        Shop shop = OpenOver(c.before, c.type, c.stock);
        PanelShopItem& item = *shop.items[0];
        EXPECT_EQ(Shown(item.buttonUse), c.useShown) << c.name;
        EXPECT_EQ(Shown(item.objectCheck), c.checkShown) << c.name;
        // With Use hidden there is nothing to tap, so those cases end after the visibility checks.
        if (!c.useShown) continue;
        item.buttonUse->Click();
        EXPECT_EQ(hero->currentState, c.after) << c.name;
        EXPECT_EQ(GameData::playerState, c.after) << c.name;
        EXPECT_EQ(Stock(c.type), c.stock - 1) << c.name;
        EXPECT_FALSE(Shown(item.buttonUse)) << c.name;
        EXPECT_TRUE(Shown(item.objectCheck)) << c.name;
        const std::string label =
            c.type == Item::MUSHROOM ? shop.shop->textMushroom->text : shop.shop->textBullet->text;
        EXPECT_EQ(label, ShopText::Counter(c.stock - 1)) << c.name;
        // With the bullet on a big hero, 3 in stock became 2 and must stay 2. Stock is left, so
        // the refusal has to come from the hero's state and not from an empty count.
        item.OnClickUse();  // a second tap reaching a stale button
        EXPECT_EQ(Stock(c.type), c.stock - 1) << c.name << ": nothing spent twice";
    }
}

// Death comes after the shop has opened, so the entry is refreshed by hand to take notice. Both
// the button and the handler must respect it, and the two mushrooms stay.
TEST_F(ShopUseTest, ADeadHeroGetsNoUseButton) {
    Shop shop = OpenOver(PlayerState::NORMAL, Item::MUSHROOM, 2);
    hero->isDie = true;
    shop.items[0]->RefreshItem();
    EXPECT_FALSE(Shown(shop.items[0]->buttonUse));
    shop.items[0]->OnClickUse();
    EXPECT_EQ(DataManager::NumberMushroom(), 2);
}

// Exactly 100 coins meet the price of 100. The stock goes from 0 to 1, and the Use button has to
// appear in the open shop, without a second opening.
TEST_F(ShopUseTest, BuyingARefreshesTheUseButton) {
    Shop shop = OpenOver(PlayerState::NORMAL, Item::BULLET, 0);
    EXPECT_FALSE(Shown(shop.items[0]->buttonUse));
    GameData::coin = 100;
    shop.items[0]->buttonBuy->Click();
    EXPECT_TRUE(Shown(shop.items[0]->buttonUse));
    EXPECT_EQ(shop.shop->textBullet->text, "x1");
}

}  // namespace
}  // namespace game
