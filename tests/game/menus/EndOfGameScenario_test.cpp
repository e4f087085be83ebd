// The end of the game, on the real scenes as the app registers them: a save at 8-4 plays a
// small stand-in for the last level, whose castle key lies a few steps from the start. The
// key's fanfare replaces the level's music, the end-of-world panel types "I SURRENDER! YOU
// WIN" and OK returns to the main menu, with the run left on 8-4, no life lost, the coins,
// the unlock list and the win count as they were. A boss level of another world, played the same way,
// keeps its music and the key's own sound and moves the run on to the next world.
#include <gtest/gtest.h>
#include <algorithm>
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
#include "game/level/LevelSketchCompiler.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/SceneNames.h"
#include "game/player/HeroRig.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

// A boss level cut down to its end: the hero starts on the left and the castle key stands
// six cells to its right on flat ground, before a wall the hero walks on against.
std::string KeyLevel(const std::string& world) {
    return "[level]\nname = level" + world +
           "\n[map]\n....................XX\n....................XX\n....................XX\n"
           "######################\n"
           "[items]\n......................\n......................\n.S......K.............\n"
           "......................\n";
}

class EndOfGameScenario : public testing_support::GameScenesScenario {
protected:
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count_if(device->played.begin(), device->played.end(),
                                              [&](const auto& played) { return played.clip == clip; }));
    }

    // The game as the app builds it, with a stand-in level for `world` and a save that has
    // won everything up to it.
    void AddLevel(const std::string& world) {
        const SketchCompileResult compiled = LevelSketchCompiler::Compile(KeyLevel(world), "key.txt");
        ASSERT_TRUE(compiled.Ok()) << compiled.problems.Text();
        ASSERT_TRUE(catalogue.AddTextMap(compiled.mapName + ".json", compiled.json));
    }
    void StartAt(const std::string& world, const std::string& unlocked) {
        AddLevel(world);
        levelFiles = std::make_unique<LevelFiles::Using>(catalogue);
        const std::string assets = QUILLORUN_ASSET_DIR;
        std::string error;
        rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        app::InstallGameServices(engine, app::ReadServiceSettings(app::FindServiceSettings({}, assets)), {});
        engine::Audio::Of(engine).SetDevice(device);
        scenes = std::make_unique<app::GameScenes>(engine, store, catalogue, rig);
        DataManager::SetWorld(world);
        DataManager::SetListWorldUnlock(unlocked);
        DataManager::SetRandomSkin(true);
        DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
        DataManager::SetNumberWin(4);
    }

    // From the boot to the end-of-world panel: Play, the level's panels, then the hero walks
    // right into the key.
    void PlayToTheKey() {
        scenes->StartAtBoot();
        ASSERT_TRUE(RunUntil([&] { return Scene() == SceneNames::MainMenu; })) << Scene();
        engine.RunFrame();
        lives = GameData::life;
        coins = GameData::coin;
        auto* menu = engine.scenes().activeScene().Find("MainMenuController")->GetComponent<MainMenuController>();
        ASSERT_TRUE(Press(menu->buttonPlay, "menu Play"));
        ASSERT_TRUE(RunUntil([&] {
            return Scene() == SceneNames::MainGame && GUIManager::instance != nullptr &&
                   Open(GUIManager::instance->panelStartWorld);
        })) << Scene();
        gui = GUIManager::instance;
        ASSERT_TRUE(Press(gui->panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue, "Continue"));
        ASSERT_TRUE(Open(gui->panelBoostItem));
        ASSERT_TRUE(Press(gui->panelBoostItem->GetComponent<PanelBoostItem>()->buttonStart, "boost Start"));
        ASSERT_TRUE(device->musicPlaying) << "the level's music";
        engine::Input::Of(engine).KeyDown(engine::Key::Right);
        ASSERT_TRUE(RunUntil([&] { return Open(gui->panelEndWorld); }, 600)) << "the key was not reached";
        engine::Input::Of(engine).KeyUp(engine::Key::Right);
        end = gui->panelEndWorld->GetComponent<PanelEndWorld>();
        ASSERT_TRUE(RunUntil([&] { return end->buttonOk->gameObject().activeInHierarchy(); }));
    }

    std::unique_ptr<LevelFiles::Using> levelFiles;
    std::optional<HeroRig> rig;
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
    GUIManager* gui = nullptr;
    PanelEndWorld* end = nullptr;
    int lives = 0;
    int coins = 0;
};

TEST_F(EndOfGameScenario, TheLastKeyPlaysTheEndingSurrendersAndReturnsToTheMainMenu) {
    const std::string unlocked =
        "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2:3_3:3_4:4_1:4_2:4_3:4_4:5_1:5_2:5_3:5_4:6_1:6_2:6_3:6_4:"
        "7_1:7_2:7_3:7_4:8_1:8_2:8_3:8_4";
    StartAt("8_4", unlocked);
    const engine::ScopedLogCapture log;
    PlayToTheKey();
    EXPECT_EQ(Played("ending"), 1);
    EXPECT_EQ(Played("item"), 0) << "the fanfare plays in place of the key's sound";
    EXPECT_FALSE(device->musicPlaying) << "the level's music gives way to the fanfare";
    EXPECT_EQ(end->textMessage->text, "I SURRENDER! YOU WIN");
    EXPECT_TRUE(end->isEndGame);

    ASSERT_TRUE(Press(end->buttonOk, "end-of-world OK"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == SceneNames::MainMenu; })) << Scene();
    engine.RunFrames(3);
    ASSERT_FALSE(device->played.empty());
    EXPECT_EQ(device->played.back().clip, "menu") << "the menu's music plays again";
    EXPECT_TRUE(device->musicPlaying);
    EXPECT_EQ(GameData::world, "8_4") << "the run stays on the last level";
    EXPECT_EQ(DataManager::World(), "8_4");
    EXPECT_EQ(DataManager::ListWorldUnlock(), unlocked);
    EXPECT_EQ(DataManager::NumberWin(), 4);
    EXPECT_EQ(GameData::life, lives);
    EXPECT_EQ(DataManager::Life(), lives);
    EXPECT_EQ(GameData::coin, coins);
    EXPECT_EQ(DataManager::Coin(), coins);
}

TEST_F(EndOfGameScenario, AnotherWorldsKeyKeepsTheMusicAndLeadsToTheNextWorld) {
    AddLevel("4_1");
    StartAt("3_4", "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2:3_3:3_4");
    PlayToTheKey();
    EXPECT_EQ(Played("ending"), 0);
    EXPECT_EQ(Played("item"), 1);
    EXPECT_TRUE(device->musicPlaying);
    EXPECT_EQ(end->textMessage->text, "HAHA! THAT KEY OPENS NOTHING. MY REAL CASTLE IS FURTHER ON");
    ASSERT_TRUE(Press(end->buttonOk, "end-of-world OK"));
    EXPECT_EQ(GameData::world, "4_1");
    EXPECT_EQ(DataManager::World(), "4_1");
    EXPECT_TRUE(Open(gui->panelFreeCoin)) << "the free-coin roulette comes next";
}

}  // namespace
}  // namespace game
