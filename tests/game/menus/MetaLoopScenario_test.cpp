// The whole loop a new player goes through, on the game's real scenes as the app registers
// them, pressed button by button on the virtual clock: a fresh install boots into the menu,
// Play draws the first skin, the world-start panel opens 1-1, the committed replay of 1-1
// finishes it, the roulette pays out (seven times over for the test network's video), the world-complete panel leads to 1-2, Home goes back
// to the menu, the menu's shop sells a life for coins, and on the next calendar day the
// daily gift is claimed. At the end the save holds what the player earned.
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "MenuTestSupport.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PanelDailyGift.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/SceneNames.h"
#include "game/player/HeroRig.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
#include "game/replay/ReplayRunner.h"
#include "game/shop/PanelShopItem.h"
#include "game/shop/PanelShopMenuController.h"
#include "game/shop/ShopTuning.h"
#include "platform/ads/Ads.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using namespace std::chrono;

constexpr year_month_day kFirstDay{year{2024}, month{3}, day{15}};

class MetaLoopScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Context::Reset();
        DataManager::Use(store);
        GameData::coin = 0;
        GameData::life = 0;
        GameData::playerState = PlayerState::NORMAL;
        GameData::world = "1_1";
        GameData::lastWorld = "1_1";
        GameData::reviveConfig.clear();
        // The app's own hooks into the start-up (app/main.cpp does the same).
        StartGameController::initContext = [this] { Context::Init(engine); };
        StartGameController::isContextInit = [] { return Context::isInit; };
    }
    void TearDown() override {
        engine.SetInputHook(nullptr);
        scenes.reset();
        // The scene's objects save as they go, so the engine goes before the save does.
        ownedEngine.reset();
        testing_support::ContextStandIn::Disconnect();
        Context::Reset();
        DataManager::Release(store);
    }

    // Registers every scene as the game does, with the build's levels and hero rig.
    void InstallGame() {
        const std::string assets = QUILLORUN_ASSET_DIR;
        ASSERT_GE(catalogue.LoadFolder(assets + "/levels"), 6u);
        std::string error;
        rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        app::InstallGameServices(engine, app::ReadServiceSettings(app::FindServiceSettings({}, assets)), {});
        scenes = std::make_unique<app::GameScenes>(engine, store, catalogue, rig);
    }

    std::string Scene() { return engine.scenes().activeScene().name(); }

    bool RunUntilScene(const std::string& name, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && Scene() != name; ++i) engine.RunFrame();
        engine.RunFrame();
        return Scene() == name;
    }
    template <typename Condition>
    bool RunUntil(Condition condition, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames && !condition(); ++i) engine.RunFrame();
        return condition();
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.RunFrame();
    }

    template <typename Controller>
    Controller* Find(const char* objectName) {
        engine::GameObject* object = engine.scenes().activeScene().Find(objectName);
        return object == nullptr ? nullptr : object->GetComponent<Controller>();
    }

    // A press as a finger makes it: only on a button that is on screen and takes presses.
    static ::testing::AssertionResult Press(engine::Button* button, const char* what) {
        if (button == nullptr) return ::testing::AssertionFailure() << what << ": no such button";
        if (!button->gameObject().activeInHierarchy()) return ::testing::AssertionFailure() << what << ": not shown";
        if (!button->IsInteractable()) return ::testing::AssertionFailure() << what << ": not interactable";
        button->Click();
        return ::testing::AssertionSuccess();
    }

    // The calendar the menu or the world-start panel opened by itself, closed again.
    static void ExpectCalendarOpenAndClose(engine::GameObject* panel, const char* where) {
        ASSERT_NE(panel, nullptr) << "no calendar " << where;
        ASSERT_TRUE(panel->activeInHierarchy()) << "the calendar did not open " << where;
        auto* calendar = panel->GetComponent<PanelDailyLoginController>();
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(Press(calendar->buttonClose, "calendar close"));
    }

    engine::MemoryPreferenceStore store;
    MapAssetManager catalogue = MapAssetManager::WithDefaultThemes();
    std::optional<HeroRig> rig;
    // A replay's frames are 1/60 s of game time and its seed is the engine's.
    std::unique_ptr<engine::Engine> ownedEngine =
        std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(1.0 / 60.0), 1);
    engine::Engine& engine = *ownedEngine;
    std::unique_ptr<app::GameScenes> scenes;
    year_month_day today = kFirstDay;
};

TEST_F(MetaLoopScenario, AFreshInstallPlaysOneOneShopsAndClaimsTheNextDaysGift) {
    const std::filesystem::path replayPath =
        std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays" / "level1_1.replay";
    const std::optional<std::string> replayText = engine::ReadTextFile(replayPath);
    ASSERT_TRUE(replayText) << replayPath;
    ReplayParseResult parsed = Replay::Parse(*replayText, "level1_1.replay");
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const Replay& replay = *parsed.replay;
    ASSERT_EQ(replay.mapName, "level1_1");
    ASSERT_TRUE(replay.arriveFrom.empty());

    InstallGame();
    // A fresh install with one setting: the jump rules the replay was recorded with.
    DataManager::SetClassicJump(replay.jump == ReplayJump::Classic);
    const engine::ScopedLogCapture log;
    // How the replay runner plays the same file on the bare game scene: the loop must play it
    // the same way, to the frame.
    const ReplayOutcome alone = ReplayRunner(catalogue, rig).Run(replay);
    ASSERT_TRUE(alone.finished) << alone.ToJson();

    // Boot: the start-up runs once and the menu opens on an empty save.
    scenes->StartAtBoot();
    ASSERT_TRUE(RunUntilScene(SceneNames::MainMenu)) << Scene();
    ASSERT_TRUE(Context::isInit);
    // The player's calendar from here on (the start-up installed the trusted clock's).
    Context::SetTodaySource([this] { return today; });
    const int startLives = GameData::life;
    EXPECT_EQ(startLives, PreferenceKeys::Life.defaultValue);
    EXPECT_EQ(GameData::coin, 0);

    auto* menu = Find<MainMenuController>("MainMenuController");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->buttonSkin->gameObject().activeSelf()) << "no skin drawn yet";
    ASSERT_TRUE(Press(menu->buttonPlay, "menu Play"));

    // The first-skin draw: Random, then Play Now once it has landed.
    ASSERT_TRUE(RunUntilScene(SceneNames::FirstCharacter)) << Scene();
    auto* draw = Find<FirstCharacterScene>("FirstCharacter");
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(Press(draw->buttonRandom, "Random"));
    ASSERT_TRUE(RunUntil([&] { return draw->buttonPlayNow->gameObject().activeInHierarchy(); }));
    ASSERT_TRUE(Press(draw->buttonPlayNow, "Play Now"));
    ASSERT_TRUE(DataManager::RandomSkin());
    const int drawnSkin = DataManager::CurrentSkin();
    EXPECT_TRUE(DataManager::HasSkin(drawnSkin));

    // The game scene opens on the world-start panel of 1-1; Continue builds it and starts play.
    ASSERT_TRUE(RunUntilScene(SceneNames::MainGame)) << Scene();
    ASSERT_TRUE(RunUntil([] { return GUIManager::instance != nullptr && GUIManager::instance->panelStartWorld != nullptr &&
                                      GUIManager::instance->panelStartWorld->activeInHierarchy(); }));
    EXPECT_EQ(GameData::world, "1_1");
    auto* startWorld = GUIManager::instance->panelStartWorld->GetComponent<PanelStartWorld>();
    ASSERT_NE(startWorld, nullptr);
    ASSERT_TRUE(Press(startWorld->buttonContinue, "world-start Continue"));
    GamePlayController* gameplay = GamePlayController::instance;
    ASSERT_NE(gameplay, nullptr);
    ASSERT_TRUE(gameplay->mapLoader->built());
    EXPECT_EQ(gameplay->mapLoader->mapName, "level1_1");

    // The replay's frame 0 is the first frame of play, as the replay runner feeds it.
    GUIManager& gui = *GUIManager::instance;
    // The next scene's manager may be given this one's memory: its object tells them apart.
    const engine::ObjectHandle firstGui = gui.gameObject().handle();
    ReplayInput input(replay);
    int frame = 0;
    for (; frame < replay.frames && !gui.panelFreeCoin->activeInHierarchy(); ++frame) {
        engine.SetInputHook([&input, this, frame] { input.Apply(engine::Input::Of(engine), frame); });
        engine.RunFrame();
        ASSERT_EQ(GameData::life, startLives) << "a death at frame " << frame;
    }
    input.ReleaseAll(engine::Input::Of(engine));
    engine.SetInputHook(nullptr);
    ASSERT_TRUE(gui.panelFreeCoin->activeInHierarchy()) << "1-1 not finished after " << frame << " frames";
    EXPECT_EQ(frame, alone.frames) << "the same inputs from the same first frame";
    EXPECT_EQ(GameData::world, "1_2") << "the finish saves the next level";
    const int levelCoins = Context::coinCollect;

    // The roulette stops on its prize and pays it; Close leads to the world-complete panel.
    auto* roulette = gui.panelFreeCoin->GetComponent<PanelFreeCoinController>();
    ASSERT_NE(roulette, nullptr);
    const int coinsBeforeRoulette = GameData::coin;
    ASSERT_TRUE(RunUntil([&] { return roulette->buttonClose->gameObject().activeInHierarchy(); }));
    RunFrames(2);
    ASSERT_GT(roulette->coinBonus, 0);
    const int framePrize = roulette->coinBonus;
    EXPECT_EQ(GameData::coin, coinsBeforeRoulette + framePrize);
    // The test network's video triples the frame: seven times its amount in all.
    ASSERT_TRUE(Press(roulette->buttonDouble, "roulette video"));
    auto* network = dynamic_cast<engine::TestAdNetwork*>(engine::Ads::Of(engine).network());
    ASSERT_NE(network, nullptr);
    ASSERT_TRUE(RunUntil([&] { return network->overlay() != nullptr && network->overlay()->rewardEarned(); }, 3600))
        << "no rewarded video played to its end: " << log.Text();
    network->overlay()->PressButton();
    ASSERT_TRUE(RunUntil([&] { return roulette->buttonCloseAfterDouble->gameObject().activeInHierarchy(); }, 3600))
        << "the video did not end: " << log.Text();
    const int prize = 7 * framePrize;
    EXPECT_EQ(GameData::coin, coinsBeforeRoulette + prize);
    ASSERT_TRUE(Press(roulette->buttonCloseAfterDouble, "roulette Close"));
    ASSERT_TRUE(gui.panelCompleteWorld->activeInHierarchy());
    auto* complete = gui.panelCompleteWorld->GetComponent<PanelCompleteWorld>();
    ASSERT_NE(complete, nullptr);
    engine.RunFrame();
    ASSERT_TRUE(Press(complete->buttonContinue, "world-complete Continue"));

    // On to 1-2's world-start panel; Home goes back to the menu.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == SceneNames::MainGame && GUIManager::instance != nullptr &&
               GUIManager::instance->gameObject().handle() != firstGui &&
               GUIManager::instance->panelStartWorld->activeInHierarchy();
    })) << Scene();
    EXPECT_EQ(GameData::world, "1_2");
    // With 1-1 cleared the day's calendar opens over the panel by itself; the player closes
    // it without taking the gift (that is for tomorrow).
    ExpectCalendarOpenAndClose(GUIManager::instance->panelDailyLogin, "over 1-2's world-start panel");
    startWorld = GUIManager::instance->panelStartWorld->GetComponent<PanelStartWorld>();
    ASSERT_TRUE(Press(startWorld->buttonHome, "world-start Home"));
    ASSERT_TRUE(RunUntilScene(SceneNames::MainMenu)) << Scene();
    menu = Find<MainMenuController>("MainMenuController");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->buttonSkin->gameObject().activeSelf()) << "the drawn skin opens the heroes' shop";
    ExpectCalendarOpenAndClose(menu->panelDailyLogin, "over the menu");
    EXPECT_EQ(store.GetString("LastTimeClaimed", ""), "");

    // The menu's shop: a life for coins.
    const int coinsBeforeShop = GameData::coin;
    ASSERT_EQ(coinsBeforeShop, coinsBeforeRoulette + prize);
    const int lifePrice = ShopTuning{}.items[1].numberCoin;
    ASSERT_TRUE(Press(menu->buttonShop, "menu Shop"));
    engine.RunFrame();
    ASSERT_NE(menu->panelShop, nullptr);
    auto* shop = menu->panelShop->GetComponent<PanelShopMenuController>();
    ASSERT_NE(shop, nullptr);
    PanelShopItem* lifeEntry = nullptr;
    for (PanelShopItem* entry : shop->panelShopItem) {
        if (entry != nullptr && entry->type == Item::LIVE) lifeEntry = entry;
    }
    ASSERT_NE(lifeEntry, nullptr);
    EXPECT_EQ(lifeEntry->numberCoin, lifePrice);
    ASSERT_GE(coinsBeforeShop, lifePrice) << "1-1's coins " << levelCoins << " and the roulette's " << prize;
    ASSERT_TRUE(Press(lifeEntry->buttonBuy, "shop buy life"));
    EXPECT_EQ(GameData::life, startLives + 1);
    EXPECT_EQ(GameData::coin, coinsBeforeShop - lifePrice);
    ASSERT_TRUE(Press(shop->buttonClose, "shop Close"));
    engine.RunFrame();

    // The next calendar day: the menu's daily button, today's cell, its gift.
    today = year_month_day{sys_days{kFirstDay} + days{1}};
    const int coinsBeforeGift = GameData::coin;
    const PanelDailyLoginController::Reward gift = PanelDailyLoginController::RewardOf(0);
    ASSERT_TRUE(Press(menu->buttonDailyLogin, "menu Daily"));
    engine.RunFrame();
    ASSERT_NE(menu->panelDailyLogin, nullptr);
    ASSERT_TRUE(menu->panelDailyLogin->activeInHierarchy());
    auto* calendar = menu->panelDailyLogin->GetComponent<PanelDailyLoginController>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(Context::hasDailyReward);
    ASSERT_EQ(Context::indexDailyGift, 0);
    ASSERT_FALSE(calendar->panelDailyGifts.empty());
    ASSERT_TRUE(Press(calendar->panelDailyGifts[0]->buttonDailyGift, "today's gift"));
    engine.RunFrame();
    EXPECT_EQ(GameData::coin, coinsBeforeGift + gift.coins);

    // What the save holds now, as the next launch would read it.
    EXPECT_EQ(store.GetInt("Coin", -1), coinsBeforeShop - lifePrice + gift.coins);
    EXPECT_EQ(store.GetInt("Life", -1), startLives + 1);
    EXPECT_EQ(store.GetString("World", ""), "1_2");
    EXPECT_NE(store.GetString("ListWorldUnlock", "").find("1_2"), std::string::npos)
        << store.GetString("ListWorldUnlock", "");
    EXPECT_EQ(store.GetInt("CurrentSkin", -1), drawnSkin);
    EXPECT_EQ(store.GetInt("Skin_" + std::to_string(drawnSkin), 0), 1);
    EXPECT_EQ(store.GetInt("RandomSkin", 0), 1);
    EXPECT_EQ(store.GetInt("IndexDailyGift", -1), 1);
    EXPECT_EQ(store.GetString("LastTimeClaimed", ""), Context::FormatClaimDate(today));
    EXPECT_EQ(store.GetInt("hasPlayGame", 0), 1);
}

}  // namespace
}  // namespace game
