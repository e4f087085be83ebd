// Whole attempts at the real level 1-1 in the game's own scene, with every panel, the loading
// scene between scenes and the test ad network, driven as a player drives them: the keyboard
// on the virtual clock and the panels' buttons. Each checks what the player would see: the
// finish and the panels that lead to the next level, a revive bought with a video, the
// death that costs a life, the game over of the last life, the pipe into the bonus room and
// back, the time-out banner, a full-screen ad that keeps the game still whatever is pressed
// and the banner that never stays over the level being played.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/ads/FBAnalytics.h"
#include "game/ads/GameAdConfig.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelContinue.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/menus/BootScenes.h"
#include "game/menus/PanelSettings.h"
#include "game/player/InputController.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/SceneNames.h"
#include "platform/ads/Ads.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kCell = LevelFile::kCellSize;
constexpr int kFinishPointId = 31;  // the finish's cell value in the items layer

class AttemptScenarioTest : public testing_support::GameSceneTest {
protected:
    static constexpr double kRewardedSeconds = 3.0;

    void SetUp() override {
        // The loading scene carries the player between game scenes, as in the app.
        BootScenes::Register(engine);
        Context::Reset();
        GameAdConfig::APP_ID_PRIMARY = "test-app";
        GameAdConfig::INTER_PRIMARY = "test/interstitial";
        GameAdConfig::VIDEO_PRIMARY = "test/rewarded";
        engine::Ads::Of(engine).SetNetwork(network);
        engine::Analytics::Of(engine).SetBackend(analytics);
        FBAnalytics::Use(engine::Analytics::Of(engine));
        GameSceneTest::SetUp();
        Context::showNotice = [this](const Context::Notice& notice) { notices.push_back(notice.message); };
        AdsManager::Create(engine).LoadAd();
    }

    void TearDown() override {
        LevelExitHooks::Clear();
        FBAnalytics::Release(engine::Analytics::Of(engine));
        Context::Reset();
        GameAdConfig::Clear();
        GameSceneTest::TearDown();
    }

    MainGameScene::Panels ScenePanels() const override { return MainGameScene::Panels::All; }

    static engine::TestAdNetworkSettings QuickNetwork() {
        engine::TestAdNetworkSettings settings;
        settings.initializeSeconds = 0.5;
        settings.loadSeconds = 1.0;
        settings.fillRate = 1.0f;
        settings.rewardedSeconds = kRewardedSeconds;
        settings.interstitialSeconds = 1.0;
        return settings;
    }

    GUIManager& Gui() const { return *GUIManager::instance; }
    GamePlayController& Gameplay() const { return *GamePlayController::instance; }
    MapLoader& Loader() const { return *Gameplay().mapLoader; }
    static bool Shown(const engine::GameObject* panel) { return panel != nullptr && panel->activeInHierarchy(); }

    // Frames until `done` holds, at most `seconds` of frames; whether it came.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * kFramesPerSecond + 0.5f)); }

    // A touch on a button, arriving at the start of a frame.
    void Press(engine::Button& button) {
        engine.SetInputHook([&button] { button.Click(); });
        engine.RunFrame();
        engine.SetInputHook(nullptr);
    }
    void Key(engine::Key key, bool down) {
        Frame([key, down](engine::Input& in) { down ? in.KeyDown(key) : in.KeyUp(key); });
    }

    // The scene opens on the world-start panel; its continue builds the level and starts play,
    // past the boost panel (started without a boost) that levels after the first offer.
    void ConfirmWorldStart() {
        ASSERT_TRUE(Shown(Gui().panelStartWorld)) << "the world-start panel greets every attempt";
        EXPECT_EQ(engine.time().timeScale(), 0.0f);
        Press(*Gui().panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue);
        EXPECT_FALSE(Shown(Gui().panelStartWorld));
        if (Shown(Gui().panelBoostItem)) {
            EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the level waits for the boost choice";
            Press(*Gui().panelBoostItem->GetComponent<PanelBoostItem>()->buttonStart);
            EXPECT_FALSE(Shown(Gui().panelBoostItem));
        }
        ASSERT_TRUE(RunUntil([this] { return engine.time().timeScale() == 1.0f && Body().isColidingBottom; }, 3.0f))
            << "play never started on map " << Loader().mapName;
        EXPECT_TRUE(Loader().built());
    }

    // Frames until the game scene has gone, the loading scene has carried the player on, and
    // a new game scene greets them.
    bool RunUntilNextScene(float seconds) {
        bool left = false;
        return RunUntil(
            [this, &left] {
                const bool inGame = engine.scenes().activeScene().name() == GamePlayController::kGameScene;
                left = left || engine.scenes().activeScene().name() == SceneNames::Loading;
                return left && inGame && GUIManager::instance != nullptr &&
                       Shown(GUIManager::instance->panelStartWorld);
            },
            seconds);
    }

    // The hero set down on solid ground at (x, floor) and landed there.
    void PlaceHero(float x, float floor) {
        Hero().transform().SetPosition({x, floor + Body().boxSize.y * 0.5f + 0.05f, HeroAt().z});
        Loader().ResetCamPos(x, HeroAt().y, 0.0f);
        ASSERT_TRUE(RunUntil([this] { return Body().isColidingBottom; }, 2.0f));
        engine.RunFrame();
    }
    float Floor() const { return HeroAt().y - Body().boxSize.y * 0.5f; }

    // Out through the bottom of the world.
    void FallOut() {
        Hero().transform().SetPosition({HeroAt().x, -10.5f, HeroAt().z});
        engine.RunFrames(2);
    }

    // The rewarded video of the on-screen offer, watched to its end through the test network.
    void WatchTheVideo() {
        ASSERT_TRUE(RunUntil([this] { return network->overlay() != nullptr; }, 1.0f)) << "no video on screen";
        RunSeconds(static_cast<float>(kRewardedSeconds) + 0.5f);
        network->overlay()->PressButton();
        engine.RunFrames(3);
    }

    // The pipe of the loaded map with this role and map name.
    PipeController* Pipe(bool isComeIn, const std::string& level) {
        for (PipeController* pipe : PipeController::FindAll(engine.scenes().activeScene())) {
            if (pipe->isComeIn == isComeIn && pipe->level == level) return pipe;
        }
        return nullptr;
    }

    const MapPlacement* Finish() const {
        const auto& all = Loader().placements();
        const auto found = std::find_if(all.begin(), all.end(), [](const MapPlacement& placement) {
            return placement.kind == MapPlacement::Kind::Object && placement.id == kFinishPointId;
        });
        return found == all.end() ? nullptr : &*found;
    }

    std::shared_ptr<engine::TestAdNetwork> network = std::make_shared<engine::TestAdNetwork>(engine, QuickNetwork());
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    std::vector<std::string> notices;
};

TEST_F(AttemptScenarioTest, FromTheWorldStartOverThePoleToTheNextLevel) {
    const engine::ScopedLogCapture log;
    ConfirmWorldStart();
    ASSERT_EQ(Loader().mapName, "level1_1");
    const MapPlacement* finish = Finish();
    ASSERT_NE(finish, nullptr) << "level 1-1 has a finish";
    // To keep the run short the hero starts on the ground 18 cells before the pole, in front
    // of the final staircase; the ground there is as high as at the start.
    PlaceHero(finish->position.x - 18 * kCell, Floor());
    ASSERT_FALSE(Hero().isDie);

    // Right held, a jump at every landing: up the staircase, off its top and onto the pole.
    Key(engine::Key::D, true);
    int jumpFrames = 0;
    const bool onPole = RunUntil(
        [&] {
            if (Hero().isAutoMove) return true;
            if (jumpFrames == 0 && Body().isColidingBottom) {
                Key(engine::Key::Space, true);
                jumpFrames = 1;
            } else if (jumpFrames > 0 && ++jumpFrames > 15) {
                Key(engine::Key::Space, false);
                jumpFrames = 0;
            }
            return Hero().isAutoMove;
        },
        20.0f);
    Key(engine::Key::D, false);
    Key(engine::Key::Space, false);
    ASSERT_TRUE(onPole) << "the hero never reached the pole; it stands at x " << HeroAt().x;
    ASSERT_FALSE(Hero().isDie);
    EXPECT_FALSE(Shown(Gui().panelFreeCoin)) << "the slide comes first";

    // The slide, the hop off the foot and the walk to the goal, by themselves.
    ASSERT_TRUE(RunUntil([this] { return Shown(Gui().panelFreeCoin); }, 20.0f)) << "the hero stopped at x " << HeroAt().x;
    EXPECT_GT(HeroAt().x, finish->position.x) << "the goal is right of the pole";
    // The finish is an ordinary event of the game: a debug line, never an error.
    EXPECT_TRUE(log.Contains("[debug] Pole\n[debug] EndPole\n")) << log.Text();
    EXPECT_TRUE(log.Contains("[debug] Finish\n")) << log.Text();
    EXPECT_FALSE(log.Contains("[error]")) << log.Text();
    EXPECT_EQ(GameData::world, "1_2");
    EXPECT_EQ(DataManager::World(), "1_2") << "saved at the goal";
    EXPECT_EQ(DataManager::NumberWin(), 1);

    auto& roulette = *Gui().panelFreeCoin->GetComponent<PanelFreeCoinController>();
    ASSERT_TRUE(RunUntil([&] { return roulette.buttonClose->gameObject().activeInHierarchy(); }, 10.0f));
    const int coinsBefore = GameData::coin;
    Press(*roulette.buttonClose);
    EXPECT_FALSE(Shown(Gui().panelFreeCoin));
    EXPECT_EQ(GameData::coin, coinsBefore) << "the prize was granted when the arrow stopped";
    EXPECT_GT(GameData::coin, 0);
    ASSERT_TRUE(Shown(Gui().panelCompleteWorld));

    Press(*Gui().panelCompleteWorld->GetComponent<PanelCompleteWorld>()->buttonContinue);
    ASSERT_TRUE(RunUntilNextScene(10.0f)) << "the next level's scene never came";
    EXPECT_EQ(engine.scenes().activeScene().name(), GamePlayController::kGameScene);
    EXPECT_EQ(GameData::world, "1_2");
    EXPECT_EQ(DataManager::World(), "1_2");
    const std::string unlocked = DataManager::ListWorldUnlock();
    EXPECT_NE(unlocked.find("1_2"), std::string::npos) << unlocked;
    EXPECT_EQ(Gameplay().textWorld->text, "World 1-2");
    EXPECT_EQ(DataManager::Coin(), GameData::coin) << "the prize is in the save";
    ConfirmWorldStart();
    EXPECT_EQ(Loader().mapName, "level1_2") << "the next attempt is at the next level";
    EXPECT_EQ(GameData::life, 5);
}

TEST_F(AttemptScenarioTest, TwoRevivesForVideosThenTheThirdDeathCostsALife) {
    ConfirmWorldStart();
    ASSERT_EQ(GameData::life, 5);
    // A few steps right, so the save point is not simply the start cell.
    Key(engine::Key::D, true);
    RunSeconds(0.5f);
    Key(engine::Key::D, false);
    RunSeconds(0.5f);
    ASSERT_GT(Body().savePosition.x, Loader().playerSpawnPos.x + 2 * kCell) << "the save point followed the hero";
    auto& offer = *Gui().panelContinue->GetComponent<PanelContinue>();

    for (const char* revivesLeft : {"2/2", "1/2"}) {
        ASSERT_TRUE(Body().isColidingBottom);
        const engine::Vector3 save = Body().savePosition;
        Gameplay().timePlay = 12.0f;  // late in the attempt: the revive tops the clock up
        FallOut();
        ASSERT_TRUE(Shown(Gui().panelContinue)) << revivesLeft;
        EXPECT_EQ(offer.textNumber->text, revivesLeft);
        EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the world waits for the answer";
        EXPECT_EQ(GameData::life, 5);

        // The player waits on the panel until the next video has loaded.
        ASSERT_TRUE(RunUntil([] { return AdsManager::instance->CheckVideoRewardReady(); }, 5.0f));
        Press(*offer.buttonWatchAds);
        WatchTheVideo();
        EXPECT_FALSE(Shown(Gui().panelContinue)) << revivesLeft;
        EXPECT_EQ(engine.time().timeScale(), 1.0f);
        EXPECT_GE(Gameplay().timePlay, 59.0f) << "a minute to play, less the frames since";
        EXPECT_TRUE(Shown(Gui().panelController)) << "the thumb controls are back";
        EXPECT_NEAR(HeroAt().x, save.x, 0.05f) << revivesLeft;
        EXPECT_NEAR(HeroAt().y, save.y, 0.3f) << revivesLeft;
        ASSERT_TRUE(RunUntil([this] { return Body().isColidingBottom; }, 2.0f)) << "it stands on the ground again";
        EXPECT_FALSE(Hero().isDie);
        RunSeconds(0.5f);
    }
    EXPECT_EQ(Gameplay().numberRevive, 2);
    EXPECT_TRUE(notices.empty()) << notices.front();

    // The default configuration holds two revives: the third death takes a life.
    FallOut();
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading) << "on the way to the level again, no offer";
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(DataManager::Life(), 4) << "saved before the reload";
    ASSERT_TRUE(RunUntilNextScene(10.0f)) << "the level never reloaded";
    EXPECT_EQ(Gameplay().numberRevive, 0) << "a fresh attempt has its revives again";
    EXPECT_EQ(Gameplay().textLive->text, "x4");
    EXPECT_EQ(GameData::world, "1_1");
}

// A player on a keyboard, never touching the screen: the world-start panel, the pause panel
// with the settings over it, and the continue panel all answer to the keys.
TEST_F(AttemptScenarioTest, AKeyboardPlayerGetsThroughEveryPanelOfTheAttempt) {
    auto tap = [this](engine::Key key) {
        Key(key, true);
        Key(key, false);
    };
    auto focused = [this] { return engine::UiSystem::Of(engine).navigator().focused(); };
    ASSERT_TRUE(Shown(Gui().panelStartWorld));
    tap(engine::Key::Enter);
    EXPECT_EQ(focused(), Gui().panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue);
    tap(engine::Key::Enter);
    if (Shown(Gui().panelBoostItem)) tap(engine::Key::Enter);  // the boost panel's default is start
    ASSERT_TRUE(RunUntil([this] { return engine.time().timeScale() == 1.0f && Body().isColidingBottom; }, 3.0f));

    tap(engine::Key::Escape);
    ASSERT_TRUE(Shown(Gui().panelPause));
    auto& pause = *Gui().panelPause->GetComponent<PanelPause>();
    EXPECT_EQ(focused(), pause.buttonResume) << "the focus shows at once for a player on the keys";
    tap(engine::Key::Up);
    tap(engine::Key::Right);
    ASSERT_EQ(focused(), pause.buttonSettings);
    tap(engine::Key::Space);
    ASSERT_TRUE(pause.IsSettingsOpen());
    // Down to the classic jump's switch (from the music's minus), on, and the hero has it.
    for (int i = 0; i < 4; ++i) tap(engine::Key::Down);
    tap(engine::Key::Enter);
    EXPECT_TRUE(DataManager::ClassicJump());
    EXPECT_TRUE(Hero().inputController->classicJump) << "the hero under the pause panel jumps the classic way now";
    tap(engine::Key::Escape);
    EXPECT_FALSE(pause.IsSettingsOpen());
    EXPECT_TRUE(Shown(Gui().panelPause)) << "back closed the settings only";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    tap(engine::Key::Escape);
    EXPECT_FALSE(Shown(Gui().panelPause));
    EXPECT_EQ(engine.time().timeScale(), 1.0f);

    FallOut();
    ASSERT_TRUE(Shown(Gui().panelContinue));
    auto& offer = *Gui().panelContinue->GetComponent<PanelContinue>();
    for (int i = 0; i < 4 && focused() != offer.buttonNo; ++i) tap(engine::Key::Left);
    ASSERT_EQ(focused(), offer.buttonNo);
    tap(engine::Key::Enter);
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading) << "on the way to the level again";
    EXPECT_EQ(GameData::life, 4) << "No costs the life, as its touch does";
}

TEST_F(AttemptScenarioTest, TheLastLifeWithNoReviveLeftEndsTheRun) {
    GameData::life = 1;
    GameData::coin = 40;
    DataManager::SetCoin(40);
    DataManager::SetLife(1);
    ConfirmWorldStart();
    // Both revives of this attempt spent already.
    Gameplay().numberRevive = static_cast<int>(GameData::reviveConfig.size());
    FallOut();
    EXPECT_FALSE(Shown(Gui().panelContinue));
    ASSERT_TRUE(Shown(Gui().panelGameOver));
    EXPECT_EQ(GameData::life, 0);
    EXPECT_EQ(DataManager::Life(), 5) << "the saved run starts again";
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(DataManager::World(), "1_1");
    const GamePlayController* scene = GamePlayController::instance;
    RunSeconds(1.0f);
    EXPECT_EQ(GamePlayController::instance, scene) << "the game-over panel waits for the player";
    EXPECT_TRUE(Shown(Gui().panelGameOver));
}

// The ordinary events of an attempt (the hero placed, a hit, the run lost) are debug lines:
// a player's terminal shows no error for them.
TEST_F(AttemptScenarioTest, AHitAndTheLossOfTheLastLifeAreDebugLinesNotErrors) {
    const engine::ScopedLogCapture log;
    GameData::life = 1;
    ConfirmWorldStart();
    Gameplay().numberRevive = static_cast<int>(GameData::reviveConfig.size());
    ASSERT_TRUE(RunUntil([this] { return !Hero().isSaving; }, 5.0f)) << "the hero can be hurt after its start";
    Hero().TakeDamage(nullptr);
    ASSERT_TRUE(RunUntil([this] { return Shown(Gui().panelGameOver); }, 5.0f)) << "the small hero died of the hit";
    EXPECT_TRUE(log.Contains("[debug] map level1_1: hero start at (")) << log.Text();
    EXPECT_TRUE(log.Contains("[debug] GiveDamage to Player\n")) << log.Text();
    EXPECT_TRUE(log.Contains("[debug] game over: no life left\n")) << log.Text();
    EXPECT_FALSE(log.Contains("[error]")) << log.Text();
}

TEST_F(AttemptScenarioTest, DownAPipeIntoTheBonusRoomAndOutAtTheRightExitPipe) {
    ConfirmWorldStart();
    PipeController* entry = Pipe(true, "level11");
    ASSERT_NE(entry, nullptr);
    // The hero set down on the pipe's top, the bottom of its mouth cell.
    const engine::Vector3 top = entry->transform().position();
    const float entryX = top.x;  // the pipe goes with its scene
    PlaceHero(top.x, top.y + entry->height * 0.5f - kCell);
    ASSERT_EQ(Hero().characterPipeController->TouchedPipe(), entry);
    EXPECT_TRUE(Gui().buttonPipe->gameObject().activeSelf()) << "the pipe button offers the way down";

    Key(engine::Key::S, true);
    Key(engine::Key::S, false);
    EXPECT_TRUE(Hero().isAutoMove) << "the slide down has begun";
    ASSERT_TRUE(RunUntilNextScene(10.0f)) << "the bonus room never came";
    EXPECT_EQ(Gameplay().textWorld->text, "Hidden World");
    ConfirmWorldStart();
    ASSERT_EQ(Loader().mapName, "level11");
    const PipeController* arrival = Pipe(false, "level1_1");
    ASSERT_NE(arrival, nullptr);
    EXPECT_NEAR(HeroAt().x, arrival->transform().position().x, arrival->width) << "out of the pipe it came down";
    EXPECT_EQ(GameData::world, "11");

    // Right along the floor into the mouth of the side pipe.
    PipeController* side = Pipe(true, "level1_1");
    ASSERT_NE(side, nullptr);
    Key(engine::Key::D, true);
    const bool inMouth = RunUntil([&] { return Hero().characterPipeController->TouchedPipe() == side; }, 10.0f);
    Key(engine::Key::D, false);
    ASSERT_TRUE(inMouth) << "the hero stopped at x " << HeroAt().x;
    RunSeconds(0.3f);
    Key(engine::Key::S, true);
    Key(engine::Key::S, false);
    EXPECT_TRUE(Hero().isAutoMove);
    ASSERT_TRUE(RunUntilNextScene(10.0f)) << "the way back never came";
    ConfirmWorldStart();
    ASSERT_EQ(Loader().mapName, "level1_1");
    EXPECT_EQ(GameData::world, "1_1");
    const PipeController* back = Pipe(false, "level11");
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(HeroAt().x, back->transform().position().x, back->width) << "at the exit pipe, not at the start";
    EXPECT_GT(HeroAt().x, entryX) << "further right than the way down";
    EXPECT_FALSE(Hero().isAutoMove);
}

TEST_F(AttemptScenarioTest, TimeUpShowsItsBannerForOneRealSecondThenOffersARevive) {
    ConfirmWorldStart();
    Gameplay().timePlay = 0.5f;
    ASSERT_TRUE(RunUntil([this] { return Shown(Gui().panelTimeOut); }, 1.0f));
    const auto* title = Gui().panelTimeOut->GetComponentInChildren<engine::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "TIME UP!");
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(Shown(Gui().panelController)) << "no thumb controls under the banner";
    RunSeconds(0.9f);
    EXPECT_TRUE(Shown(Gui().panelTimeOut)) << "still up after 0.9 s";
    EXPECT_FALSE(Shown(Gui().panelContinue));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shown(Gui().panelTimeOut));
    EXPECT_TRUE(Shown(Gui().panelContinue)) << "the time-out counts as a death with revives left";
    EXPECT_EQ(GameData::life, 5);
}

// The pause button's interstitial covers the pause panel. Keys pressed under it (the back key
// that would resume, moves and jumps) reach nothing: the timer, the hero and the game clock
// stand still and nothing is heard until the ad is closed, and the game is still paused then.
TEST_F(AttemptScenarioTest, KeysPressedUnderTheAdOfThePauseButtonLeaveTheGameStill) {
    auto sound = std::make_shared<engine::RecordingAudioDevice>();
    engine::Audio::Of(engine).SetDevice(sound);
    ConfirmWorldStart();
    AdsManager& ads = *AdsManager::instance;
    ads.lastTimeAds = ads.Now() - 1000.0f;  // the interstitial gap has long passed
    ASSERT_TRUE(RunUntil([&ads] { return ads.CheckInterstitial(); }, 5.0f)) << "no interstitial loaded";

    Press(*Gui().buttonPause);
    ASSERT_TRUE(RunUntil([this] { return network->overlay() != nullptr; }, 1.0f)) << "no interstitial on screen";
    EXPECT_TRUE(Shown(Gui().panelPause));
    const float timeLeft = Gameplay().timePlay;
    const engine::Vector3 heroAt = HeroAt();
    const double clock = engine.time().time();
    const std::size_t soundsBefore = sound->played.size();
    EXPECT_TRUE(sound->paused) << "the game's sound waits under the ad";

    // While the ad counts down (its close button is not there yet), nothing a key does reaches
    // the game.
    for (engine::Key key : {engine::Key::Escape, engine::Key::P, engine::Key::D, engine::Key::Space}) {
        Key(key, true);
        RunSeconds(0.15f);
        Key(key, false);
        engine.RunFrame();
    }
    Frame([](engine::Input& in) { in.ButtonDown(engine::PadButton::Start); });
    Frame([](engine::Input& in) { in.ButtonUp(engine::PadButton::Start); });
    ASSERT_NE(network->overlay(), nullptr) << "the interstitial waits for its close button";
    ASSERT_FALSE(network->overlay()->buttonShown()) << "the keys were pressed during the countdown";
    EXPECT_EQ(Gameplay().timePlay, timeLeft) << "the level timer ran under the ad";
    EXPECT_EQ(HeroAt().x, heroAt.x);
    EXPECT_EQ(HeroAt().y, heroAt.y);
    EXPECT_EQ(engine.time().time(), clock) << "the game clock ran under the ad";
    EXPECT_EQ(sound->played.size(), soundsBefore) << "a sound started under the ad";
    EXPECT_TRUE(Shown(Gui().panelPause)) << "a key under the ad closed the pause panel";

    // Once its close button shows, the back key closes the ad, as a tap on the button does.
    ASSERT_TRUE(RunUntil([this] { return network->overlay()->buttonShown(); }, 3.0f));
    Key(engine::Key::Escape, true);
    Key(engine::Key::Escape, false);
    engine.RunFrames(3);
    EXPECT_EQ(network->overlay(), nullptr);
    EXPECT_FALSE(sound->paused);
    EXPECT_TRUE(Shown(Gui().panelPause)) << "the player comes back to the pause panel";
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    EXPECT_EQ(Gameplay().timePlay, timeLeft);

    // Keys work again: the back key resumes.
    Key(engine::Key::Escape, true);
    Key(engine::Key::Escape, false);
    EXPECT_FALSE(Shown(Gui().panelPause));
    RunSeconds(1.0f);
    EXPECT_LT(Gameplay().timePlay, timeLeft - 0.9f) << "the timer runs once the game is resumed";
}

// Whoever asks for the banner while the level is played (here: as an ad that closed does),
// it does not stay over the ground; over the pause panel it is welcome.
TEST_F(AttemptScenarioTest, TheBannerNeverStaysOverTheLevelBeingPlayed) {
    GameAdConfig::BANNER_PRIMARY = "test/banner";
    ConfirmWorldStart();
    AdsManager& ads = *AdsManager::instance;
    ads.ShowBanner();
    RunSeconds(2.0f);  // long enough for a banner to load
    EXPECT_FALSE(ads.BannerWanted());
    EXPECT_EQ(network->bannerStrip(), nullptr) << "a banner strip lies over the play";

    ads.lastTimeAds = ads.Now();  // inside the interstitial gap: pause shows the banner at once
    Press(*Gui().buttonPause);
    ASSERT_TRUE(Shown(Gui().panelPause));
    EXPECT_TRUE(ads.BannerWanted()) << "the paused game shows the banner";
    EXPECT_TRUE(RunUntil([this] { return network->bannerStrip() != nullptr; }, 3.0f))
        << "no banner over the pause panel";
}

}  // namespace
}  // namespace game
