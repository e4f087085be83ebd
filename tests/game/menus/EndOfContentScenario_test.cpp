// The end of the game's content, on the real scenes as the app registers them: a save at 1-4,
// the last level this build has a file for, plays it to the castle key with its committed
// replay; the end-of-world panel says that more worlds are coming, and OK opens the world map
// in a fresh game scene, with the run still in world 1, no life lost and the unlock list kept.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "GameScenesScenario.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/level/WorldThemes.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/SceneNames.h"
#include "game/player/HeroRig.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

class EndOfContentScenario : public testing_support::GameScenesScenario {};

TEST_F(EndOfContentScenario, ASaveAtOneFourThatFinishesItEndsOnTheWorldMapWithWorldOneKept) {
    const std::filesystem::path replayPath =
        std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays" / "level1_4.replay";
    const std::optional<std::string> replayText = engine::ReadTextFile(replayPath);
    ASSERT_TRUE(replayText) << replayPath;
    ReplayParseResult parsed = Replay::Parse(*replayText, "level1_4.replay");
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const Replay& replay = *parsed.replay;

    const std::string assets = QUILLORUN_ASSET_DIR;
    // World 1's levels alone, so that the content ends after 1-4 whatever later worlds the
    // build holds.
    std::size_t worldOne = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets + "/levels")) {
        if (entry.path().extension() != ".json" || WorldThemes::WorldOf(entry.path().stem().string()) != 1) continue;
        const std::optional<std::string> text = engine::ReadTextFile(entry.path());
        ASSERT_TRUE(text) << entry.path();
        if (catalogue.AddTextMap(entry.path().filename().string(), *text)) ++worldOne;
    }
    ASSERT_GE(worldOne, 6u);
    ASSERT_FALSE(catalogue.Holds("level2_1")) << "this scenario is about the end of the content";
    const LevelFiles::Using levelFiles(catalogue);
    std::string error;
    const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;
    app::InstallGameServices(engine, app::ReadServiceSettings(app::FindServiceSettings({}, assets)), {});
    scenes = std::make_unique<app::GameScenes>(engine, store, catalogue, rig);

    // A player who has won up to 1-4 and has drawn a skin.
    const std::string unlocked = "1_1:1_2:1_3:1_4";
    DataManager::SetWorld("1_4");
    DataManager::SetListWorldUnlock(unlocked);
    DataManager::SetRandomSkin(true);
    DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    // The jump rules the replay was recorded with are the player's setting.
    DataManager::SetClassicJump(replay.jump == ReplayJump::Classic);
    const engine::ScopedLogCapture log;
    scenes->StartAtBoot();
    ASSERT_TRUE(RunUntil([&] { return Scene() == SceneNames::MainMenu; })) << Scene();
    engine.RunFrame();
    const int lives = GameData::life;
    auto* menu = engine.scenes().activeScene().Find("MainMenuController")->GetComponent<MainMenuController>();
    ASSERT_TRUE(Press(menu->buttonPlay, "menu Play"));

    // 1-4's world-start panel, then its boost panel; its start button begins play.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == SceneNames::MainGame && GUIManager::instance != nullptr &&
               Open(GUIManager::instance->panelStartWorld);
    })) << Scene();
    GUIManager& gui = *GUIManager::instance;
    const engine::ObjectHandle firstGui = gui.gameObject().handle();
    EXPECT_EQ(GameData::world, "1_4");
    ASSERT_TRUE(Press(gui.panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue, "Continue"));
    ASSERT_TRUE(GamePlayController::instance->mapLoader->built());
    ASSERT_TRUE(Open(gui.panelBoostItem));
    ASSERT_TRUE(Press(gui.panelBoostItem->GetComponent<PanelBoostItem>()->buttonStart, "boost Start"));

    ReplayInput input(replay);
    int frame = 0;
    for (; frame < replay.frames && !Open(gui.panelEndWorld); ++frame) {
        engine.SetInputHook([&input, this, frame] { input.Apply(engine::Input::Of(engine), frame); });
        engine.RunFrame();
        ASSERT_EQ(GameData::life, lives) << "a death at frame " << frame;
    }
    input.ReleaseAll(engine::Input::Of(engine));
    engine.SetInputHook(nullptr);
    ASSERT_TRUE(Open(gui.panelEndWorld)) << "1-4 not finished after " << frame << " frames";

    auto* end = gui.panelEndWorld->GetComponent<PanelEndWorld>();
    ASSERT_TRUE(RunUntil([&] { return end->buttonOk->gameObject().activeInHierarchy(); }));
    EXPECT_EQ(end->textMessage->text, end->messageMoreWorlds);
    ASSERT_TRUE(Press(end->buttonOk, "end-of-world OK"));

    // A fresh game scene whose world-start panel has opened the world map over itself.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == SceneNames::MainGame && GUIManager::instance != nullptr &&
               GUIManager::instance->gameObject().handle() != firstGui && Open(GUIManager::instance->panelSelectMap);
    })) << Scene();
    EXPECT_TRUE(Open(GUIManager::instance->panelStartWorld)) << "the map opens over the world-start panel";
    EXPECT_EQ(GameData::world, "1_4");
    EXPECT_EQ(DataManager::World(), "1_4");
    EXPECT_EQ(DataManager::ListWorldUnlock(), unlocked);
    EXPECT_EQ(GameData::life, lives);
    EXPECT_EQ(DataManager::Life(), lives);
}

}  // namespace
}  // namespace game
