// The boost panel on its real template in the real game scene: what the hero holds is
// ticked, a power-up comes from the stock, from coins or from videos and only once, and the
// start button starts the level or lets the revived hero go on in the chosen state.
#include "game/gameplay/PanelBoostItem.h"

#include <gtest/gtest.h>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/gameplay/FrameBoostItem.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItemRevive.h"
#include "game/gameplay/PanelBoostItemTemplate.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

// Tests the boost panel on a HUD of its own, created inside the running game scene so that the
// hero, the clock and the stock are real. Open builds that HUD and panel on the first call and
// shows the same panel on later calls, so references to its frames stay good within a test. The
// frames are addressed by index: 0 is the mushroom, 1 the fire and 2 the shield. A choice changes
// GameData, the hero's shield or the saved stock, and the start button then hands control back to
// the game.
class PanelBoostItemTest : public testing_support::GameSceneTest {
protected:
    // The scene of the base fixture has the HUD alone, so the boost template is registered here,
    // before a test attaches it.
    void SetUp() override {
        GameSceneTest::SetUp();
        PanelBoostItemTemplate::Register(engine);
    }

    // The panel as the world-start panel (false) or the continue panel (true) opens it.
    PanelBoostItem& Open(bool isRevive = false) {
        // Built once per test. A second Open must meet the same frames, or counts kept across a
        // reopen could not be tested.
        if (panel == nullptr) {
            engine::GameObject& hud = engine.CreateObject("HUD");
            // The object is switched off while the GUI manager is added and on again afterwards,
            // so the component is in place when the HUD becomes active.
            hud.SetActive(false);
            gui = &hud.AddComponent<GUIManager>();
            hud.SetActive(true);
            panel = PanelBoostItemTemplate::Attach(*gui);
        }
        EXPECT_NE(panel, nullptr);
        gui->ShowPanelBoost(isRevive);
        return *panel->GetComponent<PanelBoostItem>();
    }

    static bool Shown(const engine::Button* button) { return button->gameObject().activeSelf(); }
    static bool Ticked(const FrameBoostItem& frame) { return frame.objectCheck->activeSelf(); }
    // One button of the three is enough for an offer; which of them shows depends on the stock.
    static bool Offers(const FrameBoostItem& frame) {
        return Shown(frame.buttonUse) || Shown(frame.buttonCoin) || Shown(frame.buttonVideo);
    }

    GUIManager* gui = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(PanelBoostItemTest, WhatTheHeroHoldsIsTickedAndTheRestIsOnOffer) {
    struct Case {
        PlayerState state;
        bool mushroomTicked;
        bool fireTicked;
    };
    for (const Case c : {Case{PlayerState::NORMAL, false, false}, Case{PlayerState::BIG, true, false},
                         Case{PlayerState::SPECIAL, true, true}}) {
        // Set before Open, because the panel reads the hero's state when it is shown.
        GameData::playerState = c.state;
        PanelBoostItem& boost = Open();
        ASSERT_EQ(boost.frameBoostItem.size(), 3u);
        // The shield does not follow from the player state, so its entry is false in each case.
        // For BIG the row is true, false, false: mushroom held, fire and shield on offer.
        const bool ticked[] = {c.mushroomTicked, c.fireTicked, false};
        for (std::size_t i = 0; i < 3; ++i) {
            const FrameBoostItem& frame = *boost.frameBoostItem[i];
            EXPECT_EQ(Ticked(frame), ticked[i]) << static_cast<int>(c.state) << " frame " << i;
            // Tick and offer exclude each other: a frame showing both, or neither, fails here.
            EXPECT_EQ(Offers(frame), !ticked[i]) << static_cast<int>(c.state) << " frame " << i;
            EXPECT_EQ(frame.imageFrame->sprite, ticked[i] ? frame.spriteFrameNormal : frame.spriteFrameActive);
        }
        // Closed so that the next case opens the panel afresh under its own state.
        panel->SetActive(false);
    }
}

TEST_F(PanelBoostItemTest, WithoutStockAPowerUpIsOfferedForCoinsAndVideos) {
    PanelBoostItem& boost = Open();
    for (const FrameBoostItem* frame : boost.frameBoostItem) {
        EXPECT_FALSE(Shown(frame->buttonUse)) << ItemName(frame->type);
        EXPECT_TRUE(Shown(frame->buttonCoin)) << ItemName(frame->type);
        EXPECT_TRUE(Shown(frame->buttonVideo)) << ItemName(frame->type);
        EXPECT_EQ(frame->textNumberItem->text, "0 left");
        // The total comes from the frame itself, since the number of videos differs between
        // power-ups.
        EXPECT_EQ(frame->textVideo->text, "0/" + std::to_string(frame->numberVideo));
    }
}

TEST_F(PanelBoostItemTest, TheHudsPanelOffersTheStockOfWhenItIsShown) {
    engine::GameObject& hud = engine.CreateObject("HUD");
    auto& hudGui = hud.AddComponent<GUIManager>();
    engine::GameObject* attached = PanelBoostItemTemplate::Attach(hudGui);
    ASSERT_EQ(attached, hudGui.panelBoostItem);
    EXPECT_FALSE(attached->activeSelf());
    EXPECT_EQ(PanelBoostItemTemplate::Attach(hudGui), attached) << "one panel per HUD";
    // The stock changes after the panel was attached but before it is shown. The use button below
    // proves that the stock is read on showing, not on attaching.
    DataManager::SetNumberBullet(1);
    hudGui.ShowPanelBoost(false);
    const FrameBoostItem& fire = *attached->GetComponent<PanelBoostItem>()->frameBoostItem[1];
    EXPECT_TRUE(Shown(fire.buttonUse));
    // With one in stock, neither coins nor a video may be asked for.
    EXPECT_FALSE(Shown(fire.buttonCoin));
    EXPECT_FALSE(Shown(fire.buttonVideo));
}

TEST_F(PanelBoostItemTest, FireFromStockLeavesNoneAndTicksTheMushroomToo) {
    DataManager::SetNumberBullet(1);
    PanelBoostItem& boost = Open();
    FrameBoostItem& fire = *boost.frameBoostItem[1];
    EXPECT_EQ(fire.textNumberItem->text, "1 left");
    ASSERT_TRUE(Shown(fire.buttonUse));
    // One click spends the single item, so the saved stock goes from 1 to 0 and the state from
    // NORMAL to SPECIAL.
    fire.buttonUse->Click();
    EXPECT_EQ(DataManager::NumberBullet(), 0);
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
    EXPECT_FLOAT_EQ(fire.imageProgress->fillAmount, FrameBoostItem::kFillSpecial);
    EXPECT_TRUE(Ticked(fire));
    // SPECIAL includes what the mushroom gives, so its frame is ticked and its offer withdrawn
    // although only fire was used.
    EXPECT_TRUE(Ticked(*boost.frameBoostItem[0]));
    EXPECT_FALSE(Offers(*boost.frameBoostItem[0]));
    EXPECT_FALSE(Offers(fire));
}

TEST_F(PanelBoostItemTest, CoinsBuyOncePerOfferAndTooFewShowTheNotice) {
    PanelBoostItem& boost = Open();
    FrameBoostItem& mushroom = *boost.frameBoostItem[0];
    // One coin short, the nearest amount that must be refused: notice shown, coins and state
    // unchanged.
    GameData::coin = mushroom.numberCoin - 1;
    mushroom.buttonCoin->Click();
    EXPECT_TRUE(mushroom.textNotEnoughCoin->gameObject().activeSelf());
    EXPECT_EQ(GameData::coin, mushroom.numberCoin - 1);
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);

    // Twice the price leaves enough for a second purchase, so it is the withdrawn offer that
    // prevents it and not a lack of coins.
    GameData::coin = mushroom.numberCoin * 2;
    mushroom.buttonCoin->Click();
    EXPECT_EQ(GameData::coin, mushroom.numberCoin);
    // The purchase is saved at once, not only taken from the coins in memory.
    EXPECT_EQ(DataManager::Coin(), mushroom.numberCoin);
    EXPECT_EQ(GameData::playerState, PlayerState::BIG);
    EXPECT_FLOAT_EQ(mushroom.imageProgress->fillAmount, FrameBoostItem::kFillBig);
    EXPECT_FALSE(Offers(mushroom)) << "a second purchase must be impossible";
}

TEST_F(PanelBoostItemTest, APowerUpNeedingTwoVideosCountsThemAndKeepsTheCountOnReopen) {
    PanelBoostItem& boost = Open();
    FrameBoostItem& fire = *boost.frameBoostItem[1];
    ASSERT_EQ(fire.numberVideo, 2);
    EXPECT_EQ(fire.textVideo->text, "0/2");
    // The completion is called directly, so no ad is needed. The first of two only moves the count
    // from 0 to 1 and gives nothing.
    fire.OnVideoCompleted();
    EXPECT_EQ(fire.textVideo->text, "1/2");
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    panel->SetActive(false);
    Open();
    // The panel was closed and shown again, yet the watched video still counts, so one more
    // completes the two.
    EXPECT_EQ(fire.numberWatchedVideo, 1);
    fire.OnVideoCompleted();
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
    EXPECT_TRUE(Ticked(fire));
}

TEST_F(PanelBoostItemTest, AVideoThatIsNotThereCountsNothing) {
    std::vector<std::string> notices;
    // The callback is shared beyond this test and holds a reference to the local list, so it is
    // cleared again right after the click.
    Context::showNotice = [&notices](const Context::Notice& notice) { notices.push_back(notice.message); };
    PanelBoostItem& boost = Open();
    FrameBoostItem& shield = *boost.frameBoostItem[2];
    shield.buttonVideo->Click();  // no ads in this scene
    Context::showNotice = nullptr;
    EXPECT_EQ(notices.size(), 1u);
    // The failed request is told to the player once, and neither the count nor the shield moves.
    EXPECT_EQ(shield.numberWatchedVideo, 0);
    EXPECT_EQ(shield.textVideo->text, "0/1");
    EXPECT_FALSE(Hero().isActiveShield);
}

TEST_F(PanelBoostItemTest, TheVideoReasonSaysWhetherTheBoostFollowsARevive) {
    struct Case {
        bool isRevive;
        std::size_t frame;
        const char* reason;
    };
    // The frame's item gives the end of the reason, and a revive adds its own part before it: the
    // shield gives user_item_SHIELD at the start and user_item_revive_SHIELD after a revive.
    for (const Case c : {Case{false, 0, "user_item_MUSHROOM"}, Case{false, 2, "user_item_SHIELD"},
                         Case{true, 1, "user_item_revive_BULLET"}, Case{true, 2, "user_item_revive_SHIELD"}}) {
        PanelBoostItem& boost = Open(c.isRevive);
        EXPECT_EQ(boost.isBoostRevive, c.isRevive);
        EXPECT_EQ(boost.frameBoostItem[c.frame]->VideoReason(), c.reason);
        panel->SetActive(false);
    }
}

TEST_F(PanelBoostItemTest, TheShieldIsGivenAtOnce) {
    PanelBoostItem& boost = Open();
    boost.frameBoostItem[2]->OnVideoCompleted();
    // The shield goes to the hero without the start button, unlike a size bought after a revive,
    // which waits for it.
    EXPECT_TRUE(Hero().isActiveShield);
    EXPECT_TRUE(Ticked(*boost.frameBoostItem[2]));
}

TEST_F(PanelBoostItemTest, StartAtTheWorldStartStartsTheLevel) {
    GameData::coin = 1000;
    PanelBoostItem& boost = Open(false);
    boost.frameBoostItem[0]->buttonCoin->Click();
    // Time is stopped and the clock set to 10 by hand, so the checks below can tell a real start
    // from values that were right already.
    engine.time().SetTimeScale(0.0f);
    GamePlayController::instance->timePlay = 10.0f;
    boost.buttonStart->Click();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    // A level start winds the clock back to its full time.
    EXPECT_FLOAT_EQ(GamePlayController::instance->timePlay, GamePlayController::kLevelTime);
}

TEST_F(PanelBoostItemTest, StartAfterAReviveResumesTheHeroInTheChosenState) {
    GameData::coin = 1000;
    engine.time().SetTimeScale(0.0f);
    GamePlayController::instance->timePlay = 10.0f;
    PanelBoostItem& boost = Open(true);
    boost.frameBoostItem[0]->buttonCoin->Click();
    // The purchase has changed only the chosen state so far; the hero takes it over on the click
    // below.
    EXPECT_EQ(Hero().currentState, PlayerState::NORMAL) << "the hero changes only on start";
    boost.buttonStart->Click();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(Hero().currentState, PlayerState::BIG);
    // Here the run goes on, so the 10 seconds left must survive the click.
    EXPECT_FLOAT_EQ(GamePlayController::instance->timePlay, 10.0f) << "a revive does not restart the timer";
}

TEST_F(PanelBoostItemTest, TheReviveVariantOnlyClosesAndLetsTimeRun) {
    const engine::ScopedLogCapture log;  // a bare panel: no frames to prepare
    engine::GameObject& object = engine.CreateObject("revive boost");
    object.SetActive(false);
    auto& boost = object.AddComponent<PanelBoostItemRevive>();
    object.SetActive(true);
    boost.isBoostRevive = true;
    // A chosen state that differs from the hero's own: were it applied on start, the last check
    // would find BIG instead of NORMAL.
    GameData::playerState = PlayerState::BIG;
    engine.time().SetTimeScale(0.0f);
    boost.OnClickStart();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(Hero().currentState, PlayerState::NORMAL);
}

}  // namespace
}  // namespace game
