// The continue and game-over panels: revives sold for videos by the revive configuration,
// the free first revive of skin 6, the boost panel after a revive, declining with lives left
// and with the last one, and a life bought for coins after the game over.
#include "game/gameplay/PanelContinue.h"

#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/PanelContinueTemplate.h"
#include "game/gameplay/PanelGameOver.h"
#include "game/gameplay/PanelGameOverTemplate.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/game/gameplay/PanelFixture.h"

namespace game {
namespace {

// Follows a death through the continue panel to its outcomes: a revive, a lost life with a reload,
// or the game over. SetUp opens neither panel; Die lets the gameplay controller decide whether an
// offer is made, and the tests then answer it through the buttons or by calling the panel
// directly. Results are read from the controller's revive count, the time scale, the lives and
// coins in memory and in the save, and the scene asked for next. Tests that need ads start them
// first with StartAds.
class PanelContinueTest : public testing_support::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // One entry for each revive, its value being the videos that revive costs: {1, 1} means
        // two revives of one video each.
        GameData::reviveConfig = {1, 1};
        GameData::life = 3;
        panel = &Make<PanelContinue>(PanelContinueTemplate::path, gui->panelContinue);
        Make<PanelGameOver>(PanelGameOverTemplate::path, gui->panelGameOver);
    }

    // A death as the gameplay controller answers it: the world stops, the panel opens.
    void Die() {
        // The frame after the call lets the opened panel come up before its texts are read.
        gameplay->OnPlayerDie();
        engine.RunFrame();
    }
    bool IsOpen() const { return Shown(panel); }

    PanelContinue* panel = nullptr;
};

TEST_F(PanelContinueTest, EachVideoCountsDownToTheReviveOfTheConfiguration) {
    GameData::reviveConfig = {3};
    Die();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the world stands still behind the panel";
    EXPECT_EQ(panel->textNumber->text, "1/1");
    EXPECT_EQ(panel->textWatchAds->text, "Watch Ads (3)");
    for (const char* caption : {"Watch Ads (2)", "Watch Ad (1)"}) {
        panel->OnVideoCompleted();
        EXPECT_EQ(panel->textWatchAds->text, caption);
        EXPECT_TRUE(IsOpen());
    }
    panel->OnVideoCompleted();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(gameplay->numberRevive, 1);
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    panel->OnVideoCompleted();  // a late answer of the same request buys nothing more
    EXPECT_EQ(gameplay->numberRevive, 1);

    // [3] has one revive: the next death costs a life and reloads the level without the offer.
    // A death comes inside a frame, as in the game: the reload, and with it the end of this
    // scene and its panel, then waits for the end of the frame, so the panel is looked at before.
    bool offered = true;
    During([&] {
        gameplay->OnPlayerDie();
        offered = IsOpen();
    });
    panel = nullptr;  // gone with the scene
    EXPECT_FALSE(offered);
    EXPECT_EQ(GameData::life, 2);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

TEST_F(PanelContinueTest, TheDefaultConfigurationOffersTwoRevivesOfOneVideo) {
    Die();
    EXPECT_EQ(panel->textNumber->text, "2/2");
    EXPECT_EQ(panel->textWatchAds->text, "Watch Ad");
    panel->OnVideoCompleted();
    EXPECT_FALSE(IsOpen());
    Die();
    EXPECT_EQ(panel->textNumber->text, "1/2");
    EXPECT_EQ(panel->textWatchAds->text, "Watch Ad");
    EXPECT_EQ(panel->numberVideo, 0) << "the count restarts with every offer";
}

TEST_F(PanelContinueTest, AVideoWatchedToItsEndRevivesAndASkippedOneChangesNothing) {
    StartAds();
    Die();
    panel->buttonWatchAds->Click();
    EXPECT_EQ(Events("video_revive"), 1);
    CloseTheAd(1.0);  // skipped after a second
    Pass(1.0);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(panel->numberVideo, 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].message, "Watch the video to the end to get the reward");

    Pass(kLoadSeconds + 1.0);  // the next video loads
    panel->buttonWatchAds->Click();
    WatchTheVideo();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(gameplay->numberRevive, 1);
}

TEST_F(PanelContinueTest, SkinSixRevivesForFreeAtTheFirstOfferOnly) {
    DataManager::SetCurrentSkin(6);
    StartAds();
    Die();
    panel->buttonWatchAds->Click();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(gameplay->numberRevive, 1);
    EXPECT_EQ(Events("video_revive"), 0) << "no video for the free revive";

    // The free revive has been spent, so the same click now asks for a video and the panel stays
    // open until that is watched.
    Die();
    panel->buttonWatchAds->Click();
    EXPECT_TRUE(IsOpen()) << "the second offer needs its video";
    EXPECT_EQ(Events("video_revive"), 1);
}

TEST_F(PanelContinueTest, TheBoostAfterReviveSettingDecidesOnTheBoostPanel) {
    struct Case {
        int boostAfterRevive;
        bool revived;
        bool boostPanel;
    };
    engine::GameObject& boost = Placeholder(gui->panelBoostItem);
    // Without a hero the first-part test fails, as for a save point in the right half.
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, false}, Case{3, false, false}}) {
        DataManager::SetTypeBoostAfterRevive(c.boostAfterRevive);
        boost.SetActive(false);
        // Reset for each case, or the revives of earlier cases would use up the two allowed and no
        // offer would come.
        gameplay->numberRevive = 0;
        Die();
        engine::ScopedLogCapture log;
        panel->OnVideoCompleted();
        // Setting 3 is refused with this message and no revive, so the message must appear exactly
        // when the revive does not.
        EXPECT_EQ(log.Contains("\"BoostAfterRevive\" is 3"), !c.revived) << c.boostAfterRevive;
        EXPECT_EQ(gameplay->numberRevive, c.revived ? 1 : 0) << c.boostAfterRevive;
        EXPECT_EQ(IsOpen(), !c.revived) << c.boostAfterRevive;
        EXPECT_EQ(boost.activeSelf(), c.boostPanel) << c.boostAfterRevive;
        // Time runs only after a revive without a boost panel. With setting 1 the open boost panel
        // keeps it at 0, and with 3 the continue panel does.
        EXPECT_EQ(engine.time().timeScale(), c.revived && !c.boostPanel ? 1.0f : 0.0f) << c.boostAfterRevive;
        if (IsOpen()) panel->gameObject().SetActive(false);  // left without a choice
    }
}

TEST_F(PanelContinueTest, DecliningCostsALifeAndTheLastOneEndsTheRun) {
    StartAds();
    GameData::life = 2;
    Die();
    Press(*panel->buttonNo);
    EXPECT_EQ(GameData::life, 1);
    EXPECT_EQ(DataManager::Life(), 1) << "saved before the reload";
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");

    NewScene();
    // Cleared so that the empty name checked below shows that the last life loads no scene.
    LoadingSceneManager::sceneToLoad.clear();
    // The new scene has its own GUI manager, so both panels are made again and the member is
    // pointed at the new one.
    panel = &Make<PanelContinue>(PanelContinueTemplate::path, gui->panelContinue);
    PanelGameOver& gameOver = Make<PanelGameOver>(PanelGameOverTemplate::path, gui->panelGameOver);
    // Something to lose: the 40 coins have to be gone from the save after the game over.
    GameData::coin = 40;
    Die();
    // Counted beforehand, because the first declining may already have shown an interstitial; only
    // the difference matters.
    const int interstitials = Shows(engine::AdFormat::Interstitial);
    Press(*panel->buttonNo);
    panel->ClosePanel();  // a second press of a panel already closed does nothing
    EXPECT_EQ(GameData::life, 0);
    EXPECT_TRUE(Shown(&gameOver));
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "");
    EXPECT_EQ(Shows(engine::AdFormat::Interstitial), interstitials) << "no interstitial on the way to game over";
    EXPECT_EQ(DataManager::Coin(), 0) << "the saved run starts again";
    // The run in memory has 0 lives, while the save is already back at 5 for the next run.
    EXPECT_EQ(DataManager::Life(), 5);
}

TEST_F(PanelContinueTest, GameOverSellsALifeForItsPriceOrReturnsToTheMenu) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 300, so 299 is the highest amount refused and 300 the lowest accepted.
    for (const Case c : {Case{299, false}, Case{300, true}}) {
        NewScene();
        LoadingSceneManager::sceneToLoad.clear();
        PanelGameOver& gameOver = Open<PanelGameOver>(PanelGameOverTemplate::path, gui->panelGameOver);
        engine.RunFrame();
        GameData::coin = c.coins;
        GameData::life = 0;
        engine::GameObject& notice = *gameOver.textNotEnoughCoin;
        During([&gameOver] {
            // Clicked twice on purpose: with 300 coins the second click must neither sell a second
            // life nor report a second event.
            gameOver.OnClickContinue();
            gameOver.OnClickContinue();
        });
        EXPECT_EQ(GameData::coin, c.bought ? 0 : 299) << c.coins;
        EXPECT_EQ(GameData::life, c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, c.bought ? "MainGame" : "") << c.coins;
        EXPECT_EQ(Events("game_over"), c.bought ? 1 : 0) << c.coins;
        if (c.bought) {
            EXPECT_EQ(DataManager::Coin(), 0);
            EXPECT_EQ(DataManager::Life(), 1);
        } else {
            EXPECT_TRUE(notice.activeSelf()) << "only the notice shows";
        }
    }

    NewScene();
    PanelGameOver& gameOver = Open<PanelGameOver>(PanelGameOverTemplate::path, gui->panelGameOver);
    engine.RunFrame();
    GameData::coin = 120;
    // A world other than the first, so that the reset to 1_1 can be seen. Returning keeps the 120
    // coins but sets lives and world back.
    GameData::world = "3_2";
    Press(*gameOver.buttonReturn);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    EXPECT_EQ(DataManager::Coin(), 120) << "coins are kept";
    EXPECT_EQ(DataManager::Life(), 5);
    EXPECT_EQ(DataManager::World(), "1_1");
}

}  // namespace
}  // namespace game
