/*
 * Drives the character shop panel through its buttons and checks that its marks, its preview, the
 * coins and the saved skins stay in step. A test first sets the owned skins and the coins, then
 * calls Open, which wires a panel by hand and switches it on so that it reads that state. Clicks
 * then change the panel, DataManager and GameData::coin, and the test compares them. Time moves
 * only through RunFrame, so the timed preview can be counted in frames.
 */
#include <gtest/gtest.h>

#include "ShopParts.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/SavedDataFixture.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkinManager.h"
#include "game/shop/ButtonCharacter.h"
#include "game/shop/PanelCharacterShop.h"
#include "game/shop/ShopText.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

using testing_support::Shown;

// SetUp registers the builder under this key and Open hands the same key to the panel, which makes
// its skin buttons from it.
constexpr const char* kButtonTemplate = "Test/ButtonCharacter";

// Runs once for each skin button the panel makes. The lock, selected and choose objects are
// separate children so that each mark can be shown or hidden without touching the others.
void BuildButton(engine::GameObject& root) {
    auto& button = root.AddComponent<ButtonCharacter>();
    button.button = &root.AddComponent<engine::Button>();
    button.imageHead = &root.engine().CreateObject("head", &root.transform()).AddComponent<engine::Image>();
    button.objectLock = &root.engine().CreateObject("lock", &root.transform());
    button.objectSelected = &root.engine().CreateObject("selected", &root.transform());
    button.objectChoose = &root.engine().CreateObject("choose", &root.transform());
}

// The panel keeps a pointer to the catalogue. Members are destroyed in reverse order, so declaring
// the catalogue before the engine keeps it alive until the engine and its objects are gone.
class CharacterShopTest : public testing_support::SavedDataTest {
protected:
    static constexpr int kPrice = 500;
    // Seconds per frame: a preview look of three seconds lasts about 30 frames.
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        SavedDataTest::SetUp();
        // The popup stack is static and outlives a test, so entries from the test before are
        // dropped here.
        BasePopup::StackPopup.clear();
        engine.templates().Register(kButtonTemplate, &BuildButton);
        // The scene's builder is empty; Open adds the panel and its parts itself.
        engine.scenes().Register("MainMenu", [](engine::Scene&) {});
        engine.scenes().LoadScene("MainMenu");
    }

    // The first-character scene has drawn `skin` and put it in use.
    static void FirstSkin(int skin) {
        DataManager::OwnSkin(skin);
        DataManager::SetCurrentSkin(skin);
    }

    // The root stays inactive while the fields are filled in, so the panel does not start up with
    // pointers still unset. Call this after the skins and coins are in place, because the first
    // activation shows them.
    void Open() {
        root = &engine.CreateObject("character shop");
        root->SetActive(false);
        panel = &root->AddComponent<PanelCharacterShop>();
        panel->characterSkinManager = &catalogue;
        panel->buttonCharacterTemplate = kButtonTemplate;
        panel->buttonContainer = &engine.CreateObject("buttons", &root->transform());
        panel->priceCoin = kPrice;
        panel->buttonBuy = &testing_support::MakeButton(*root, "buy");
        panel->buttonClose = &testing_support::MakeButton(*root, "close");
        panel->textPrice = &testing_support::MakeText(*root, "price");
        panel->textNumberGem = &testing_support::MakeText(*root, "coins");
        panel->panelUnlockCharacter = &engine.CreateObject("unlocked", &root->transform());
        panel->panelUnlockCharacter->SetActive(false);
        panel->buttonClosePanelUnlock = &testing_support::MakeButton(*panel->panelUnlockCharacter, "ok");
        engine::GameObject& figure = engine.CreateObject("preview", &root->transform());
        panel->characterCustom = &figure.AddComponent<CharacterCustom>();
        panel->characterCustom->head =
            &engine.CreateObject("head", &figure.transform()).AddComponent<engine::SpriteRenderer>();
        panel->animator = &figure.AddComponent<engine::Animator>();
        root->SetActive(true);
        engine.RunFrame();
    }

    // Looks a button up by skin id, not by its position in the list; at() throws if the panel made
    // no button for that id.
    ButtonCharacter& ButtonOf(int id) const { return *panel->dictButtonCharacter.at(id); }
    std::string PreviewHead() const { return panel->characterCustom->head->sprite(); }

    CharacterSkinManager catalogue = CharacterSkinManager::MakeCatalogue(7);
    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
    engine::GameObject* root = nullptr;
    PanelCharacterShop* panel = nullptr;
};

TEST_F(CharacterShopTest, AfterTheFirstDrawOnlyTheDrawnSkinIsOpenAndMarked) {
    FirstSkin(3);
    GameData::coin = 42;
    Open();
    ASSERT_EQ(panel->buttonCharacters.size(), 7u);
    EXPECT_EQ(panel->textPrice->text, "x500");
    EXPECT_EQ(panel->textNumberGem->text, "x42");
    // The list holds the ids still for sale: the seven of the catalogue without the owned skin 3.
    EXPECT_EQ(panel->listCharacter, (std::vector<int>{0, 1, 2, 4, 5, 6}));
    for (int id = 0; id < 7; ++id) {
        const ButtonCharacter& button = ButtonOf(id);
        EXPECT_EQ(button.skin->id, id);
        EXPECT_EQ(button.imageHead->sprite, catalogue.characterSkin[static_cast<std::size_t>(id)].setNormal.head);
        // The three marks mean different things: the lock is on skins not owned, selected is on
        // the skin in use, and choose is on the skin being previewed. Right after opening, the
        // last two fall on the same button.
        EXPECT_EQ(Shown(button.objectLock), id != 3) << id;
        EXPECT_EQ(Shown(button.objectSelected), id == 3) << id;
        EXPECT_EQ(Shown(button.objectChoose), id == 3) << id;
        EXPECT_EQ(button.gameObject().transform().parent(), &panel->buttonContainer->transform());
    }
    EXPECT_EQ(panel->selectedButtonCharacter, &ButtonOf(3));
    EXPECT_EQ(PreviewHead(), "hero/skin3/normal/head");
    EXPECT_TRUE(Shown(panel->buttonBuy));
}

TEST_F(CharacterShopTest, TappingALockedSkinPreviewsItAndAnOwnedOnePutsItInUse) {
    FirstSkin(0);
    DataManager::OwnSkin(5);
    Open();
    // A tap on a locked skin moves only the choose mark and the preview; the selected mark and the
    // saved skin stay with 0.
    ButtonOf(2).button->Click();
    EXPECT_EQ(panel->currentButtonCharacter, &ButtonOf(2));
    EXPECT_TRUE(Shown(ButtonOf(2).objectChoose));
    EXPECT_FALSE(Shown(ButtonOf(0).objectChoose));
    EXPECT_FALSE(Shown(ButtonOf(2).objectSelected));
    EXPECT_EQ(DataManager::CurrentSkin(), 0);
    EXPECT_EQ(PreviewHead(), "hero/skin2/normal/head");

    // Skin 5 is owned, so the same tap moves the choose mark and also changes the saved skin and
    // the selected mark.
    ButtonOf(5).button->Click();
    EXPECT_EQ(DataManager::CurrentSkin(), 5);
    EXPECT_TRUE(Shown(ButtonOf(5).objectSelected));
    EXPECT_FALSE(Shown(ButtonOf(0).objectSelected));
    EXPECT_FALSE(Shown(ButtonOf(2).objectChoose));
    EXPECT_EQ(panel->selectedButtonCharacter, &ButtonOf(5));
}

TEST_F(CharacterShopTest, TooFewCoinsShowTheNoticeAndChangeNothing) {
    FirstSkin(0);
    // One coin short, 499 against 500, to test the exact edge of the price.
    GameData::coin = kPrice - 1;
    Open();
    panel->buttonBuy->Click();
    ASSERT_NE(ConfirmPopup::_instance, nullptr);
    EXPECT_TRUE(ConfirmPopup::_instance->gameObject().activeSelf());
    EXPECT_EQ(ConfirmPopup::_instance->textTitle->text, "Not enough coins");
    EXPECT_EQ(ConfirmPopup::_instance->textYes->text, "OK") << "a notice asks nothing: its one button reads OK";
    EXPECT_EQ(GameData::coin, kPrice - 1);
    EXPECT_EQ(panel->listCharacter.size(), 6u);
    EXPECT_FALSE(Shown(panel->panelUnlockCharacter));
}

TEST_F(CharacterShopTest, EachPurchaseUnlocksOneRandomSkinUntilNoneIsLeft) {
    FirstSkin(0);
    // 5007 coins pay for all six skins and leave 2007, so running out of money cannot end the loop
    // early. The odd 7 shows that exactly the price is taken each time.
    GameData::coin = 10 * kPrice + 7;
    Open();
    std::vector<int> bought;
    for (int i = 0; i < 6; ++i) {
        // A copy, because the purchase takes an id out of the panel's list. The skin is drawn at
        // random, so the test learns which one it was by finding the id that is in the copy but no
        // longer in the list.
        const std::vector<int> before = panel->listCharacter;
        panel->buttonBuy->Click();
        ASSERT_EQ(panel->listCharacter.size(), before.size() - 1);
        int id = -1;
        for (int candidate : before) {
            if (std::find(panel->listCharacter.begin(), panel->listCharacter.end(), candidate) ==
                panel->listCharacter.end()) {
                id = candidate;
            }
        }
        ASSERT_GE(id, 0);
        bought.push_back(id);
        EXPECT_TRUE(DataManager::HasSkin(id));
        EXPECT_FALSE(Shown(ButtonOf(id).objectLock)) << id;
        EXPECT_TRUE(Shown(ButtonOf(id).objectSelected)) << id;
        EXPECT_EQ(panel->currentButtonCharacter, &ButtonOf(id)) << "the bought skin is previewed";
        EXPECT_EQ(DataManager::CurrentSkin(), 0) << "and not put in use";
        EXPECT_TRUE(Shown(panel->panelUnlockCharacter));
        panel->buttonClosePanelUnlock->Click();
        EXPECT_FALSE(Shown(panel->panelUnlockCharacter));
        // After the first purchase 9 * 500 + 7 = 4507 coins are left, after the sixth 2007. The
        // saved amount and the counter on screen must follow at once.
        EXPECT_EQ(GameData::coin, (10 - i - 1) * kPrice + 7);
        EXPECT_EQ(DataManager::Coin(), GameData::coin);
        EXPECT_EQ(panel->textNumberGem->text, ShopText::Counter(GameData::coin));
        // The buy button stays until the sixth purchase, i = 5, empties the list.
        EXPECT_EQ(Shown(panel->buttonBuy), i < 5);
    }
    // The order of purchases is random, so the ids are sorted; getting 1 to 6 proves that no skin
    // was sold twice.
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The handler is called directly because the button is hidden by now. With nothing left to
    // sell it must not take coins.
    panel->OnClickBuy();  // a stale tap after the last skin
    EXPECT_EQ(GameData::coin, 4 * kPrice + 7);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(Shown(panel->buttonBuy)) << "hidden for good";
}

TEST_F(CharacterShopTest, ThePreviewChangesLookEveryThreeSeconds) {
    FirstSkin(4);
    Open();
    EXPECT_EQ(PreviewHead(), "hero/skin4/normal/head");
    std::vector<std::string> looks;
    std::vector<int> changedAt;
    std::string shown = PreviewHead();
    // 130 frames are 13 seconds, enough for changes near 3, 6, 9 and 12 seconds but not for a
    // fifth near 15.
    for (int frame = 1; frame <= 130; ++frame) {
        engine.RunFrame();
        if (PreviewHead() == shown) continue;
        shown = PreviewHead();
        looks.push_back(shown);
        changedAt.push_back(frame);
    }
    EXPECT_EQ(looks, (std::vector<std::string>{"hero/skin4/big/head", "hero/skin4/fire/head", "hero/skin4/normal/head",
                                               "hero/skin4/big/head"}));
    // Only the gaps between changes are measured, since Open has already run a frame before the
    // counting starts.
    for (std::size_t i = 1; i < changedAt.size(); ++i) {
        const float seconds = static_cast<float>(changedAt[i] - changedAt[i - 1]) * kFrame;
        // A change can only land on a whole frame and the float steps add up inexactly, so two
        // frames of drift are allowed.
        EXPECT_NEAR(seconds, PanelCharacterShop::kPreviewLookTime, 2.5f * kFrame) << i;
    }
    EXPECT_EQ(panel->animator->TriggerCount("Transform"), 4);
}

TEST_F(CharacterShopTest, CloseHidesThePanelAndReopeningKeepsTheButtons) {
    FirstSkin(1);
    Open();
    // A copy of the button pointers; finding the same ones after reopening shows that the buttons
    // were neither rebuilt nor added a second time.
    const std::vector<ButtonCharacter*> buttons = panel->buttonCharacters;
    panel->buttonClose->Click();
    EXPECT_FALSE(root->activeSelf());
    DataManager::OwnSkin(6);
    DataManager::SetCurrentSkin(6);
    root->SetActive(true);
    EXPECT_EQ(panel->buttonCharacters, buttons);
    EXPECT_TRUE(Shown(ButtonOf(6).objectSelected));
    EXPECT_FALSE(Shown(ButtonOf(1).objectSelected));
    EXPECT_FALSE(Shown(ButtonOf(6).objectLock)) << "a skin won elsewhere opens on the next visit";
}

TEST_F(CharacterShopTest, ASkinWonElsewhereIsNeverSoldAgain) {
    FirstSkin(0);
    // With 0 to 5 owned, skin 6 is the only one for sale when the shop first opens.
    for (int id = 1; id < 6; ++id) DataManager::OwnSkin(id);
    // Enough for three purchases, so a refusal below cannot come from a lack of coins.
    GameData::coin = 3 * kPrice;
    Open();
    panel->gameObject().SetActive(false);
    DataManager::OwnSkin(6);  // the daily login gives the last one while the shop is closed
    // Switching the panel on again must refresh the list of skins for sale; with the old list the
    // purchase would charge 500 coins for skin 6, which is already owned.
    panel->gameObject().SetActive(true);
    panel->OnClickBuy();
    EXPECT_EQ(GameData::coin, 3 * kPrice);
    EXPECT_FALSE(Shown(panel->buttonBuy));
}

}  // namespace
}  // namespace game
