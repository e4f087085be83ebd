// The prize panels: the video gift's weighted draw, its run of stops with a coin sound each
// and the prize granted while the game stands still; the free-coin roulette's hop counts,
// its prize, and the sevenfold total after the video.
#include <gtest/gtest.h>
#include <map>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/gameplay/PanelVideoGiftTemplate.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/PanelFreeCoinTemplate.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/GameSceneFixture.h"
#include "tests/game/gameplay/PanelFixture.h"

namespace game {
namespace {

using testing_support::PanelTest;

// Takes any component and reads the position of the object it sits on. The tests compare the arrow
// with a frame exactly, without a tolerance, so the arrow has to stand on the frame's own x.
float X(const engine::Component& element) {
    return element.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
}

// The list holds a prize's index as many times as its weight, so weights 1, 0 and 3 give {0, 2, 2,
// 2}, and a uniform pick from it is a weighted draw.
TEST(VideoGiftDraw, APrizeIsDrawnByItsWeightAndNeverWithoutOne) {
    const std::vector<ItemVideoConfig> prizes{{Item::COIN, 10, 1}, {Item::MUSHROOM, 0, 0}, {Item::SHIELD, 0, 3}};
    EXPECT_EQ(PanelVideoGift::WeightedList(prizes), (std::vector<int>{0, 2, 2, 2}));
    engine::Random random(7);
    std::map<int, int> drawn;
    std::vector<int> list;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) ++drawn[PanelVideoGift::DrawPrize(prizes, list, random)];
    EXPECT_EQ(drawn[1], 0) << "a weight of 0 is never drawn";
    // Index 2 fills three of the four entries, hence 0.75. With 8000 draws the standard deviation
    // is about 0.005, so 0.02 leaves roughly four of them, and the fixed seed makes the result
    // repeatable.
    EXPECT_NEAR(static_cast<double>(drawn[2]) / kDraws, 0.75, 0.02);
    EXPECT_EQ(drawn[0] + drawn[2], kDraws);
    // Zero and negative weights both add no entry; the empty list is reported as -1 and not as a
    // prize index.
    EXPECT_EQ(PanelVideoGift::DrawPrize({{Item::COIN, 10, 0}, {Item::BULLET, 0, -2}}, list, random), -1);
}

class VideoGiftTest : public PanelTest {
protected:
    // The gift with four prizes of which only the third can be drawn.
    PanelVideoGift& FourPrizes(ItemVideoConfig third) {
        // Make leaves the panel switched off, so the prizes are in place before showing it starts
        // the draw.
        PanelVideoGift& gift = Make<PanelVideoGift>(PanelVideoGiftTemplate::path, gui->panelVideoGift);
        gift.items = {{Item::COIN, 50, 0}, {Item::MUSHROOM, 0, 0}, third, {Item::SHIELD, 0, 0}};
        // Prizes and frames share their index, so both lists must have the same length.
        gift.imageFrameCoin.resize(4);
        return gift;
    }
};

TEST_F(VideoGiftTest, TheArrowMakesTwoRoundsAndStopsOnThePrizeWhichIsGrantedAtOnce) {
    PanelVideoGift& gift = FourPrizes({Item::COIN, 200, 1});
    GameData::coin = 30;
    gui->ShowPanelVideoGift();
    engine.RunFrame();
    // Two rounds over four prizes plus the drawn index: 2 * 4 + 2 = 10. Stop 10 then falls on
    // frame 10 % 4 = 2.
    EXPECT_EQ(gift.indexItem, 10);
    // The loop ends on the frame that pays the prize, so the checks below see the moment of the
    // grant, before the close button appears. Forty frames, or 4 s, bound the wait if nothing is
    // paid.
    for (int frame = 0; frame < 40 && GameData::coin == 30; ++frame) engine.RunFrame();
    EXPECT_EQ(Played("coin"), 11) << "stops 0 to 10, a coin sound each";
    EXPECT_EQ(X(*gift.arrow->GetComponent<engine::RectTransform>()), X(*gift.imageFrameCoin[2]));
    EXPECT_EQ(gift.imageFrameCoin[2]->sprite, "ui/frame_slot_active");
    EXPECT_EQ(GameData::coin, 230);
    EXPECT_EQ(DataManager::Coin(), 230) << "saved at once";
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the game is still frozen";
    EXPECT_FALSE(Shown(gift.buttonClose));
    Pass(0.6);
    ASSERT_TRUE(Shown(gift.buttonClose));

    gift.buttonClose->Click();
    EXPECT_FALSE(Shown(&gift));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(gameplay->isPause);
}

// With no weight above 0 the draw returns -1: the panel logs it, plays no stops and pays nothing,
// but still shows the close button, or the player would be stuck behind it.
TEST_F(VideoGiftTest, WithoutAnyWeightThereIsNoPrizeButTheWayOut) {
    PanelVideoGift& gift = FourPrizes({Item::COIN, 200, 0});
    engine::ScopedLogCapture log;
    gui->ShowPanelVideoGift();
    Pass(3.0);
    EXPECT_TRUE(log.Contains("positive weight"));
    EXPECT_EQ(Played("coin"), 0);
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_TRUE(Shown(gift.buttonClose));
}

// This one needs the real level, because a power-up goes to the hero and PanelTest's scene has
// none.
class VideoGiftInLevelTest : public testing_support::GameSceneTest {};

TEST_F(VideoGiftInLevelTest, APowerUpPrizeReachesTheHeroWhileTheGameIsFrozen) {
    PanelVideoGiftTemplate::Register(engine);
    engine::GameObject* object =
        engine.InstantiateInactive(PanelVideoGiftTemplate::path, engine.scenes().activeScene());
    auto& gift = *object->GetComponent<PanelVideoGift>();
    // With one prize the draw is certain, and the run is 2 * 1 + 0 = 2, so stops 0 to 2.
    gift.items = {{Item::MUSHROOM, 0, 1}};
    GameData::playerState = PlayerState::NORMAL;
    // Frozen before the panel opens, so the arrow's run and the grant must get by without scaled
    // time.
    engine.time().SetTimeScale(0.0f);
    object->SetActive(true);
    engine.RunFrames(30);  // three stops of 0.15 s
    EXPECT_EQ(Hero().currentState, PlayerState::BIG);
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

class RouletteTest : public PanelTest {
protected:
    PanelFreeCoinController& Roulette() {
        return Make<PanelFreeCoinController>(PanelFreeCoinTemplate::path, gui->panelFreeCoin);
    }
    // Until the roulette has granted its prize and offers the way on.
    void RunToTheEnd(const PanelFreeCoinController& roulette) {
        // The close button appears once the prize is granted, so it serves as the end mark. After
        // 100 frames the loop gives up and leaves the failure to the caller's expectations.
        for (int frame = 0; frame < 100 && !Shown(roulette.buttonClose); ++frame) engine.RunFrame();
    }
};

TEST_F(RouletteTest, TwelveToSeventeenHopsAndTheFrameTheyEndOnIsThePrize) {
    std::map<int, int> hops;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        NewScene();
        // Seeded before the roulette is shown, so the hop count follows from the seed and a
        // failing pass can be repeated.
        engine.random().Seed(seed);
        device->played.clear();
        GameData::coin = 0;
        PanelFreeCoinController& roulette = Roulette();
        // Set to 1 first, so that the 0 checked below must come from ShowPanelBonus.
        engine.time().SetTimeScale(1.0f);
        gameplay->ShowPanelBonus();
        EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the level stops behind the roulette";
        RunToTheEnd(roulette);
        ++hops[roulette.temp];
        EXPECT_GE(roulette.temp, 12);
        EXPECT_LE(roulette.temp, 17);
        EXPECT_EQ(Played("coin"), roulette.temp) << "a coin sound per hop";
        const auto won = static_cast<std::size_t>(PanelFreeCoinController::WinningFrame(roulette.temp, 5));
        EXPECT_EQ(X(*roulette.arrow->GetComponent<engine::RectTransform>()), X(*roulette.imageFrameCoin[won]));
        EXPECT_EQ(roulette.imageFrameCoin[won]->sprite, "ui/frame_slot_active");
        EXPECT_EQ(roulette.coinBonus, roulette.amountCoin[won]);
        EXPECT_EQ(GameData::coin, roulette.coinBonus) << "closing before the video grants exactly the prize";
        EXPECT_EQ(DataManager::Coin(), roulette.coinBonus);
        EXPECT_EQ(roulette.textCoinBonus[won]->text, std::to_string(roulette.coinBonus));
    }
    // The map is keyed by hop count, so its size is the number of different counts: at least four
    // of the six from 12 to 17.
    EXPECT_GE(hops.size(), 4u) << "the hop count varies";
    // The first hop lands on frame 0, so n hops end on (n - 1) % 5: 11 % 5 = 1 and 15 % 5 = 0.
    EXPECT_EQ(PanelFreeCoinController::WinningFrame(12, 5), 1);
    EXPECT_EQ(PanelFreeCoinController::WinningFrame(16, 5), 0);
}

TEST_F(RouletteTest, TheVideoMakesItSevenTimesTheFrameInAllAndClosingLeadsOn) {
    struct Case {
        const char* name;
        bool watchBeforeTheGrant;  // the video ends before the roulette's own grant
        bool skip;
        int total;
        const char* label;
    };
    StartAds();
    for (const Case c : {Case{"after the grant", false, false, 70, "30"},
                         Case{"before the grant", true, false, 70, "30"}, Case{"skipped", false, true, 10, "10"}}) {
        NewScene();
        // Closing the roulette opens the world-complete panel, so the HUD's field needs an object
        // to switch on.
        Placeholder(gui->panelCompleteWorld);
        GameData::coin = 0;
        PanelFreeCoinController& roulette = Roulette();
        // Equal frames make the totals independent of the draw: 10 from the roulette, and 10 * 7 =
        // 70 in all with the video.
        roulette.amountCoin = {10, 10, 10, 10, 10};
        gameplay->ShowPanelBonus();
        if (c.watchBeforeTheGrant) {
            for (int frame = 0; frame < 100 && !Shown(roulette.buttonDouble); ++frame) engine.RunFrame();
            // Proves the order this case is about: the double button is already there while the
            // grant is still to come.
            ASSERT_FALSE(Shown(roulette.buttonClose)) << c.name;
            roulette.OnDoubleCoin();  // as if the video had been watched in a flash
        } else {
            RunToTheEnd(roulette);
            Pass(kLoadSeconds);  // the next video is loaded
            roulette.buttonDouble->Click();
            if (c.skip) {
                // Closed before the video's end, so there is no reward and the 10 coins stay as
                // they are.
                CloseTheAd(1.0);
            } else {
                WatchTheVideo();
            }
        }
        Pass(3.0);  // the roulette's last steps; nothing more comes
        const bool doubled = !c.skip;
        if (doubled) roulette.OnDoubleCoin();  // a second report of the same video pays nothing
        EXPECT_EQ(GameData::coin, c.total) << c.name;
        EXPECT_EQ(DataManager::Coin(), GameData::coin) << c.name;
        EXPECT_EQ(Shown(roulette.buttonCloseAfterDouble), doubled) << c.name;
        EXPECT_EQ(Shown(roulette.buttonClose), !doubled) << c.name;
        const auto won = static_cast<std::size_t>(PanelFreeCoinController::WinningFrame(roulette.temp, 5));
        EXPECT_EQ(roulette.textCoinBonus[won]->text, c.label) << c.name;
        (doubled ? roulette.buttonCloseAfterDouble : roulette.buttonClose)->Click();
        EXPECT_FALSE(Shown(&roulette)) << c.name;
        EXPECT_TRUE(gui->panelCompleteWorld->activeSelf()) << c.name << ": on to the world-complete panel";
    }
}

}  // namespace
}  // namespace game
