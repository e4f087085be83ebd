// The panels that frame a level: the world start (no boost panel before 1-1 or a bonus
// sub-area, free coins on a 90-second cool-down, the daily login once), the world complete
// (double coins for a video with skin 5's bonus, the rate prompt and both rating flows) and
// the end of world (the typed message, the next world or the end of the game).
#include <gtest/gtest.h>

#include "game/ads/RatingManager.h"
#include "game/ads/RatingPanel.h"
#include "game/ads/RatingPanelTemplate.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelCompleteWorldTemplate.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelEndWorldTemplate.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelStartWorldTemplate.h"
#include "game/level/MapLoader.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelSketchCompiler.h"
#include "game/level/LevelStage.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "platform/review/ReviewService.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"
#include "tests/game/gameplay/PanelFixture.h"

namespace game {
namespace {

// The store's review sheet, shown at once without error.
class InstantReviewService final : public engine::ReviewService {
public:
    // Both steps call back inside the call itself, so the sheet adds no waiting of its own to a
    // test; the delay that remains is the one the game's review flow makes.
    void RequestReviewFlow(RequestDone done) override { done(engine::ReviewErrorCode::NoError, {"ticket"}); }
    void LaunchReviewFlow(const engine::ReviewTicket&, LaunchDone done) override {
        done(engine::ReviewErrorCode::NoError);
    }
};

class PanelWorldTest : public testing_support::PanelTest {
protected:
    // The base SetUp comes first because it makes the scene and registers the confirm popup
    // through which the rate prompt asks; the rating parts are added on top of that.
    void SetUp() override {
        PanelTest::SetUp();
        RatingPanelTemplate::Register(engine);
        RatingManager::Create(engine, &review);
        engine.SetUrlOpener(&opener);
    }
    void TearDown() override {
        // The engine was given a bare pointer to a member of this class, and members here are
        // destroyed before the base class that owns the engine, so the pointer is taken back
        // first.
        engine.SetUrlOpener(nullptr);
        PanelTest::TearDown();
    }

    InstantReviewService review;
    engine::RecordingUrlOpener opener;
};

// A one-screen level named for `world`, built by a real level builder in the panel's scene.
void AddSmallLevel(MapAssetManager& catalogue, const std::string& world) {
    // The map and item grids must stay the same size, here three rows of eight. For world "2_1"
    // the name line reads "name = level2_1": the level name carries the "level" prefix, which
    // GameData::world does not.
    const std::string sketch = "[level]\nname = level" + world +
                               "\n[map]\n........\n........\n########\n[items]\n........\n.S......\n........\n";
    const SketchCompileResult compiled = LevelSketchCompiler::Compile(sketch, "small.txt");
    // A failed ASSERT in a helper returns from the helper alone. The calling test goes on without
    // that level, so its later failures may only be echoes of this one.
    ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
    ASSERT_TRUE(catalogue.AddTextMap(compiled.mapName + ".json", compiled.json));
}

// Each case clicks Continue and looks at two traces: whether the boost placeholder was switched
// on, and whether the level clock was reset. 2_1 must show the boost and leave the clock alone;
// 1_1 and 12 must do the opposite.
TEST_F(PanelWorldTest, OnlyMainLevelsAfterTheFirstOfferTheBoostPanelBeforeTheStart) {
    struct Case {
        const char* world;
        bool boost;
    };
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    for (const char* world : {"1_1", "12", "2_1"}) AddSmallLevel(catalogue, world);
    for (const Case c : {Case{"1_1", false}, Case{"12", false}, Case{"2_1", true}}) {
        // This replaces the scene and points gameplay and gui at new objects, so whatever is hung
        // on them below has to be set again for each case.
        NewScene();
        const LevelStage stage(engine, catalogue);
        gameplay->mapLoader = &stage.mapLoader();
        // The placeholder fills the HUD's field before the click; its active flag is how the test
        // sees that the boost panel was asked for.
        engine::GameObject& boost = Placeholder(gui->panelBoostItem);
        GameData::world = c.world;
        auto& start = Open<PanelStartWorld>(PanelStartWorldTemplate::path, gui->panelStartWorld);
        engine.RunFrame();
        // A marker that a start overwrites: after the click it is still 5 for 2_1, where the boost
        // panel comes first, and kLevelTime for 1_1 and 12.
        gameplay->timePlay = 5.0f;
        start.buttonContinue->Click();
        // The level is built on the click in all three cases, even where the boost panel holds
        // back the start.
        ASSERT_TRUE(stage.mapLoader().built()) << c.world;
        EXPECT_FALSE(Shown(&start)) << c.world;
        EXPECT_EQ(boost.activeSelf(), c.boost) << c.world;
        EXPECT_EQ(gameplay->timePlay, c.boost ? 5.0f : GamePlayController::kLevelTime)
            << c.world << ": started at once";
        EXPECT_EQ(GameData::lastWorld, c.world);
    }
}

// A save that names a level this build has no file for (written past the end of the
// content): Continue offers no boost and starts nothing, says so, and OK goes to the menu
// with the run moved back to the furthest level won that exists.
TEST_F(PanelWorldTest, ALevelThatCannotBeBuiltIsNamedAndLeadsBackToTheMenu) {
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    for (const char* world : {"1_1", "1_2"}) AddSmallLevel(catalogue, world);
    // Kept as a named local so that it lasts to the end of the test; being declared after the
    // catalogue, it is destroyed before it.
    const LevelFiles::Using levelFiles(catalogue);
    const engine::ScopedLogCapture log;
    // Three levels are listed as won but the catalogue holds two. The furthest, 2_1, has no file,
    // so the run is expected to fall back to 1_2.
    DataManager::SetListWorldUnlock("1_1:1_2:2_1");
    const int lives = GameData::life;
    const LevelStage stage(engine, catalogue);
    gameplay->mapLoader = &stage.mapLoader();
    engine::GameObject& boost = Placeholder(gui->panelBoostItem);
    GameData::world = "2_1";
    auto& start = Open<PanelStartWorld>(PanelStartWorldTemplate::path, gui->panelStartWorld);
    engine.RunFrame();
    start.buttonContinue->Click();
    EXPECT_FALSE(stage.mapLoader().built());
    EXPECT_FALSE(boost.activeSelf()) << "no boost over a level that was not built";
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "play never starts";
    ConfirmPopup* popup = ConfirmPopup::_instance;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->textTitle->text, PanelStartWorld::kLevelMissingTitle);
    EXPECT_EQ(popup->textMessage->text, PanelStartWorld::kLevelMissingMessage);
    // The running game and the save must both move back; if the save kept 2_1, the next session
    // would meet the same missing level.
    EXPECT_EQ(GameData::world, "1_2");
    EXPECT_EQ(DataManager::World(), "1_2");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2:2_1") << "what was won is kept";
    EXPECT_EQ(GameData::life, lives);
    // Pressed inside a frame because OK changes the scene, and the change happens at the end of
    // that frame. The popup and the start panel belong to the old scene and are not used
    // afterwards.
    Press(*popup->buttonYes);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
}

TEST_F(PanelWorldTest, FreeCoinsForAVideoStartTheNinetySecondCoolDown) {
    StartAds();
    GameData::life = 4;
    auto& start = Open<PanelStartWorld>(PanelStartWorldTemplate::path, gui->panelStartWorld);
    engine.RunFrame();
    EXPECT_EQ(start.textLife->text, "x 4");
    EXPECT_EQ(start.textWorld->text, "World 1-1");
    EXPECT_EQ(start.textFreeCoin->text, "Free");
    start.buttonFreeCoin->Click();
    ASSERT_NE(ConfirmPopup::_instance, nullptr);
    EXPECT_EQ(ConfirmPopup::_instance->textTitle->text, "Free Coins");
    EXPECT_EQ(ConfirmPopup::_instance->textMessage->text, "Watch a video to get up to 150 coins");
    // Yes starts the rewarded video; the coins are paid when it has been watched to its end.
    ConfirmPopup::_instance->OnClickYes();
    WatchTheVideo();

    // The next free coin is stored as a point in engine time, not as seconds left. It is compared
    // with the time read after the video, and the tolerance of 2 s covers the frames run since the
    // reward.
    const float cooldownFrom = static_cast<float>(engine.time().time());
    // The fresh save holds no coins, so the total is the reward itself, and the popup's text below
    // can be built from it.
    EXPECT_GE(GameData::coin, 50);
    EXPECT_LE(GameData::coin, 150);
    EXPECT_EQ(DataManager::Coin(), GameData::coin) << "saved at once";
    EXPECT_NEAR(Context::nextTimeFreeCoin, cooldownFrom + 90.0f, 2.0f);
    EXPECT_EQ(ConfirmPopup::_instance->textTitle->text, "Congratulations!");
    EXPECT_EQ(ConfirmPopup::_instance->textMessage->text, "You got " + std::to_string(GameData::coin) + " coins");
    ConfirmPopup::_instance->OnClickYes();
    engine.RunFrame();
    EXPECT_FALSE(start.buttonFreeCoin->interactable);
    // Seconds are rounded up, so 89.5 s left reads "01:30"; the "01:" prefix holds as long as more
    // than 59 s remain.
    EXPECT_TRUE(start.textFreeCoin->text.starts_with("01:")) << start.textFreeCoin->text;

    const int coins = GameData::coin;
    // The handler is called directly, so the panel's own check is tested and not just the button
    // being disabled.
    start.OnClickFreeCoin();  // refused during the cool-down
    EXPECT_FALSE(ConfirmPopup::_instance->gameObject().activeSelf());
    // Longer than the whole cool-down of 90 s, so it is over whatever part had already run. The
    // unchanged coins below show that neither the refused click nor the wait paid anything.
    Pass(91.0);
    EXPECT_TRUE(start.buttonFreeCoin->interactable);
    EXPECT_EQ(start.textFreeCoin->text, "Free");
    EXPECT_EQ(GameData::coin, coins);
}

// The first opening sets a saved flag, ShowDailyIngame, which outlives the scene; the second
// panel, in a new scene with the same save, finds it and leaves the calendar closed.
TEST_F(PanelWorldTest, TheDailyLoginOpensOverTheWorldStartOncePerInstallation) {
    Context::hasDailyReward = true;
    DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    engine::ScopedLogCapture log;  // the calendar's template comes with the daily login
    Open<PanelStartWorld>(PanelStartWorldTemplate::path, gui->panelStartWorld);
    EXPECT_TRUE(DataManager::GetFlag(PreferenceKeys::ShowDailyIngame));
    EXPECT_TRUE(log.Contains("daily-login"));

    NewScene();
    // A capture of its own, because the first one already holds the "daily-login" line.
    engine::ScopedLogCapture again;
    Open<PanelStartWorld>(PanelStartWorldTemplate::path, gui->panelStartWorld);
    EXPECT_FALSE(again.Contains("daily-login"));
}

// With 9 coins collected the bonus is half of them in whole numbers, 9 / 2 = 4. The video pays the
// 9 once more, plus the 4 with skin 5: 100 + 13 = 113, against 100 + 9 = 109 with skin 0. The
// labels then show the doubled figures, 18 and its half, 9.
TEST_F(PanelWorldTest, DoubleCoinsForAVideoWithTheBonusOfSkinFive) {
    struct Case {
        int skin;
        bool bonus;
        int gain;
    };
    StartAds();
    for (const Case c : {Case{5, true, 13}, Case{0, false, 9}}) {
        NewScene();
        // The skin and the coins are set before the panel opens, since its labels and the bonus
        // part are checked one frame later.
        DataManager::SetCurrentSkin(c.skin);
        Context::coinCollect = 9;
        GameData::coin = 100;
        auto& complete = Open<PanelCompleteWorld>(PanelCompleteWorldTemplate::path, gui->panelCompleteWorld);
        engine.RunFrame();
        EXPECT_EQ(complete.textCoin->text, "x9") << c.skin;
        EXPECT_EQ(complete.textBonus->text, "x4") << c.skin;
        // The bonus figure is written for both skins; what differs is whether the part that shows
        // it is switched on.
        EXPECT_EQ(complete.panelBonus->activeSelf(), c.bonus) << c.skin;

        Pass(kLoadSeconds + 1.0);  // the video of the last case is loaded again
        complete.buttonDoubleCoin->Click();
        WatchTheVideo();
        EXPECT_EQ(GameData::coin, 100 + c.gain) << c.skin;
        EXPECT_EQ(DataManager::Coin(), 100 + c.gain) << c.skin;
        EXPECT_EQ(complete.textCoin->text, "x18") << c.skin;
        EXPECT_EQ(complete.textBonus->text, "x9") << c.skin;
        EXPECT_FALSE(Shown(complete.buttonDoubleCoin)) << "the offer is used once";
        // Called directly because the button is hidden by now. The payment must be guarded in the
        // handler itself, or a repeated report would raise the total above 113 or 109.
        complete.OnCompleteVideo();  // a second report of the same video pays nothing
        EXPECT_EQ(GameData::coin, 100 + c.gain) << c.skin;
    }
}

TEST_F(PanelWorldTest, TheRatePromptAtItsWinCountAndTheStarPanelThatEndsIt) {
    DataManager::SetNumberWin(6);
    // The saved type chooses what Yes leads to: 1 opens the star panel, 0 in the next test starts
    // the store's own review flow.
    DataManager::SetTypeShowRate(1);
    auto& complete = Open<PanelCompleteWorld>(PanelCompleteWorldTemplate::path, gui->panelCompleteWorld);
    engine.RunFrame();
    // A plain click is enough here, as no scene change should follow; the empty sceneToLoad below
    // proves that Continue was held back by the prompt.
    complete.buttonContinue->Click();
    ASSERT_NE(ConfirmPopup::_instance, nullptr);
    EXPECT_EQ(ConfirmPopup::_instance->textTitle->text, "Rate us");
    EXPECT_EQ(ConfirmPopup::_instance->textMessage->text, "Do you like this game?");
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "") << "the next level waits for the answer";
    ConfirmPopup::_instance->OnClickYes();
    ASSERT_NE(RatingPanel::_instance, nullptr);
    RatingPanel::_instance->Rate(5);
    // RateNow goes on to the next level, so it runs inside a frame, and the scene it asks for is
    // loaded when that frame ends.
    During([] { RatingPanel::_instance->RateNow(); });
    EXPECT_EQ(Events("Rate_5"), 1);
    EXPECT_TRUE(Context::isRate);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"market://details?id=com.quillorun.game"});
    // This saved flag is what keeps the prompt away in the second half of the test, where the win
    // count would call for it again.
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");

    NewScene();  // the same win count again: the prompt never returns
    // Without this the "MainGame" left by the first half would satisfy the last check even if
    // Continue did nothing.
    LoadingSceneManager::sceneToLoad.clear();
    auto& next = Open<PanelCompleteWorld>(PanelCompleteWorldTemplate::path, gui->panelCompleteWorld);
    engine.RunFrame();
    Press(*next.buttonContinue);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

TEST_F(PanelWorldTest, TheNativeReviewFlowClearsTheStoreFlagAndEndsThePrompt) {
    DataManager::SetNumberWin(3);
    DataManager::SetTypeShowRate(0);
    auto& complete = Open<PanelCompleteWorld>(PanelCompleteWorldTemplate::path, gui->panelCompleteWorld);
    engine.RunFrame();
    complete.buttonContinue->Click();
    ConfirmPopup::_instance->OnClickYes();
    EXPECT_TRUE(Context::isRate) << "set while the review sheet is up";
    // Twelve frames of 0.1 s make 1.2 s, just past the one-second wait. Unlike the star panel,
    // which leaves isRate set, this flow clears it when it reports.
    engine.RunFrames(12);  // the flow reports one real second after the sheet
    EXPECT_FALSE(Context::isRate);
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

TEST_F(PanelWorldTest, TheCastleKeysMessageLeadsToTheNextWorldOrEndsTheGame) {
    struct Case {
        const char* map;
        const char* message;
        const char* worldAfter;
        const char* sceneLoaded;
        bool roulette;
    };
    // After 3_4 comes 4_1: the run moves on within the same scene and the roulette opens. 8_4 ends
    // the game: the world stays as it is and the main menu is loaded.
    const Case cases[] = {
        {"level3_4", "HAHA! THAT KEY OPENS NOTHING. MY REAL CASTLE IS FURTHER ON", "4_1", "", true},
        {"level8_4", "I SURRENDER! YOU WIN", "8_4", "MainMenu", false},
    };
    for (const Case& c : cases) {
        NewScene();
        LoadingSceneManager::sceneToLoad.clear();
        device->played.clear();
        // The world is the map name without its prefix: "level3_4" gives "3_4".
        GameData::world = TextRules::RemoveAll(c.map, "level");
        DataManager::SetNumberWin(2);
        // A bare loader with no level built; the panel needs its map name to choose the message
        // and what OK does.
        auto& loader = engine.CreateObject("MapLoader").AddComponent<MapLoader>();
        loader.mapName = c.map;
        gameplay->mapLoader = &loader;
        engine::GameObject& roulette = Placeholder(gui->panelFreeCoin);
        auto& end = Open<PanelEndWorld>(PanelEndWorldTemplate::path, gui->panelEndWorld);
        engine.RunFrame();
        // Called directly, as the button is still hidden while the letters appear; the handler has
        // to refuse by itself.
        end.OnClickOK();  // refused while the message types
        EXPECT_FALSE(roulette.activeSelf()) << c.map;
        EXPECT_FALSE(Shown(end.buttonOk)) << c.map;

        engine.time().SetTimeScale(1.0f);  // the level runs on behind the message
        engine.RunFrames(150);             // the longest message, of 58 letters, types in about 2 s
        EXPECT_EQ(end.textMessage->text, c.message) << c.map;
        // Spaces and punctuation count as letters too, so 58 sounds are expected for the first
        // message and 20 for the second. The recording was cleared at the top of the loop to keep
        // the cases apart.
        EXPECT_EQ(Played("type"), static_cast<int>(std::string(c.message).size())) << "one sound per letter";
        ASSERT_TRUE(Shown(end.buttonOk)) << c.map;
        Press(*end.buttonOk);
        EXPECT_EQ(GameData::world, c.worldAfter) << c.map;
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, c.sceneLoaded) << c.map;
        // In the roulette case no scene was loaded, so the panel and the placeholder still exist
        // and can be read; in the other case the press has replaced their scene.
        if (c.roulette) {
            EXPECT_EQ(GameData::lastWorld, "4_1");
            EXPECT_EQ(DataManager::World(), "4_1");
            EXPECT_EQ(DataManager::NumberWin(), 3);
            EXPECT_TRUE(roulette.activeSelf());
            EXPECT_FALSE(Shown(&end));
        } else {
            EXPECT_EQ(Events("complete_game"), 1);
            // Ending the game does not add a win, while moving on to 4_1 raised the count from 2
            // to 3.
            EXPECT_EQ(DataManager::NumberWin(), 2);
        }
    }
}

// Past the last level this build has a file for, the castle key's message says that more
// worlds are coming and OK opens the world map in the next game scene: the run stays on the
// level that ended, nothing is taken and what was won is kept.
TEST_F(PanelWorldTest, PastTheLastLevelFileTheCastleKeyLeadsToTheWorldMap) {
    // World 1 is complete and nothing follows it: the level after 1_4 would be 2_1, which has no
    // file here.
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    for (const char* world : {"1_1", "1_2", "1_3", "1_4"}) AddSmallLevel(catalogue, world);
    const LevelFiles::Using levelFiles(catalogue);
    DataManager::SetListWorldUnlock("1_1:1_2:1_3:1_4");
    DataManager::SetNumberWin(2);
    GameData::world = "1_4";
    const int lives = GameData::life;
    const int coins = GameData::coin;
    // A static flag outlives scenes and tests, so it is cleared first; otherwise the check after
    // the press could pass on an old value.
    PanelStartWorld::showWorldMapOnStart = false;
    LoadingSceneManager::sceneToLoad.clear();
    auto& loader = engine.CreateObject("MapLoader").AddComponent<MapLoader>();
    loader.mapName = "level1_4";
    gameplay->mapLoader = &loader;
    // A handle: the press below loads the next scene, which takes the placeholder with it.
    const engine::ObjectHandle roulette = Placeholder(gui->panelFreeCoin).handle();
    auto& end = Open<PanelEndWorld>(PanelEndWorldTemplate::path, gui->panelEndWorld);
    engine.time().SetTimeScale(1.0f);
    engine.RunFrames(100);
    EXPECT_TRUE(end.isEndOfContent);
    // Compared with the panel's own field, so the wording can change in one place without breaking
    // the test.
    EXPECT_EQ(end.textMessage->text, end.messageMoreWorlds);
    ASSERT_TRUE(Shown(end.buttonOk));
    Press(*end.buttonOk);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
    EXPECT_TRUE(PanelStartWorld::showWorldMapOnStart);
    // The order matters: the object is read only if it still exists. Being gone with its scene and
    // being there but switched off both count as not opened.
    EXPECT_FALSE(roulette.IsAlive() && roulette.Get()->activeSelf()) << "the roulette opened";
    EXPECT_EQ(GameData::world, "1_4");
    EXPECT_EQ(DataManager::World(), "1_4");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2:1_3:1_4");
    // The win is counted although the run stays on 1_4, unlike at the end of the game, where the
    // count does not move.
    EXPECT_EQ(DataManager::NumberWin(), 3);
    EXPECT_EQ(GameData::life, lives);
    EXPECT_EQ(GameData::coin, coins);
}

}  // namespace
}  // namespace game
