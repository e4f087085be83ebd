// The whole game as this build holds it, on the real scenes as the app registers them: from a
// fresh save the committed replay of every main level is played in the order the game leads,
// and between levels the panels the player meets are answered as a player would (the
// roulette closed, the world-complete Continue, the end-of-world message read and OK, the
// calendar, a rating prompt or an ad closed), until the game stops leading on: the world map
// with "more worlds are coming" past the last level file, or the main menu after the last
// world's key. No life is lost on the way; the save ends on the last level with every level
// unlocked.
//
// Each committed replay was recorded from a small hero at its level's start, so the hero's
// power state is set back to small before each level; the power state that the finish carries
// into the next level is tested with the finish itself.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameScenesScenario.h"
#include "app/GameScenes.h"
#include "app/GameServices.h"
#include "game/ads/RatingPanel.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/SceneNames.h"
#include "game/player/HeroRig.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayInput.h"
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
#include "platform/ui/TextBlock.h"

namespace game {
namespace {

// Frames after a replay's last one for the hero's walk from the flag into the castle.
constexpr int kFinishFrames = 600;

// Where the game stopped leading on after a level.
enum class Next { Level, WorldMap, MainMenu, Stuck };

class WholeGameScenario : public testing_support::GameScenesScenario {
protected:
    static bool Pressable(const engine::Button* button) {
        return button != nullptr && button->gameObject().activeInHierarchy() && button->IsInteractable();
    }
    // A press as a finger makes it, when the button is there to be pressed.
    static bool PressIfShown(engine::Button* button) {
        if (!Pressable(button)) return false;
        button->Click();
        return true;
    }

    static std::optional<Replay> CommittedReplay(const std::string& mapName) {
        const std::filesystem::path path =
            std::filesystem::path(QUILLORUN_SOURCE_DIR) / "assets" / "replays" / (mapName + ".replay");
        const std::optional<std::string> text = engine::ReadTextFile(path);
        if (!text) return std::nullopt;
        ReplayParseResult parsed = Replay::Parse(*text, path.filename().string());
        return parsed.replay;
    }

    // The level's world-start Continue and boost Start, then its replay to the finish.
    ::testing::AssertionResult PlayLevel(const Replay& replay, int lives) {
        GUIManager* gui = GUIManager::instance;
        // The jump rules the replay was recorded with are the player's setting.
        DataManager::SetClassicJump(replay.jump == ReplayJump::Classic);
        if (!PressIfShown(gui->panelStartWorld->GetComponent<PanelStartWorld>()->buttonContinue)) {
            return ::testing::AssertionFailure() << "no world-start Continue";
        }
        if (!GamePlayController::instance->mapLoader->built()) return ::testing::AssertionFailure() << "not built";
        if (Open(gui->panelBoostItem)) PressIfShown(gui->panelBoostItem->GetComponent<PanelBoostItem>()->buttonStart);
        ReplayInput input(replay);
        int frame = 0;
        const auto finished = [gui] { return Open(gui->panelFreeCoin) || Open(gui->panelEndWorld) || Open(gui->panelCompleteWorld); };
        // The finish walk and the flag come after the goal point the replay ends at.
        const int enough = replay.frames + kFinishFrames;
        for (; frame < enough && !finished(); ++frame) {
            engine.SetInputHook([&input, this, frame] { input.Apply(engine::Input::Of(engine), frame); });
            engine.RunFrame();
            if (GameData::life < lives) return ::testing::AssertionFailure() << "a life lost at frame " << frame;
        }
        input.ReleaseAll(engine::Input::Of(engine));
        engine.SetInputHook(nullptr);
        if (!finished()) return ::testing::AssertionFailure() << "not finished after " << frame << " frames";
        return ::testing::AssertionSuccess();
    }

    // Answers the panels between two levels until the next level's world-start panel, the
    // world map or the main menu is up.
    Next MoveOn(engine::ObjectHandle finishedGui, std::vector<std::string>& endMessages) {
        for (int frame = 0; frame < 6000; ++frame) {
            engine.RunFrame();
            auto* network = dynamic_cast<engine::TestAdNetwork*>(engine::Ads::Of(engine).network());
            if (network != nullptr && network->overlay() != nullptr) {
                if (network->overlay()->buttonShown()) network->overlay()->PressButton();
                continue;
            }
            if (Scene() == SceneNames::MainMenu) return Next::MainMenu;
            if (RatingPanel::_instance != nullptr && RatingPanel::_instance->gameObject().activeInHierarchy()) {
                PressIfShown(RatingPanel::_instance->buttonClose);
                continue;
            }
            // "Do you like this game?": not now.
            if (ConfirmPopup::_instance != nullptr && ConfirmPopup::_instance->gameObject().activeInHierarchy()) {
                if (!PressIfShown(ConfirmPopup::_instance->buttonNo)) PressIfShown(ConfirmPopup::_instance->buttonYes);
                continue;
            }
            GUIManager* gui = GUIManager::instance;
            if (Scene() != SceneNames::MainGame || gui == nullptr) continue;
            if (Open(gui->panelDailyLogin)) {
                PressIfShown(gui->panelDailyLogin->GetComponent<PanelDailyLoginController>()->buttonClose);
                continue;
            }
            if (gui->gameObject().handle() != finishedGui) {
                if (Open(gui->panelSelectMap)) return Next::WorldMap;
                if (Open(gui->panelStartWorld)) return Next::Level;
                continue;
            }
            if (Open(gui->panelEndWorld)) {
                auto* end = gui->panelEndWorld->GetComponent<PanelEndWorld>();
                if (Pressable(end->buttonOk)) {
                    endMessages.push_back(end->textMessage->text);
                    end->buttonOk->Click();
                }
                continue;
            }
            if (Open(gui->panelFreeCoin)) {
                PressIfShown(gui->panelFreeCoin->GetComponent<PanelFreeCoinController>()->buttonClose);
                continue;
            }
            if (Open(gui->panelCompleteWorld)) {
                PressIfShown(gui->panelCompleteWorld->GetComponent<PanelCompleteWorld>()->buttonContinue);
            }
        }
        return Next::Stuck;
    }

    // What is on screen, for a run that cannot move on.
    std::string OnScreen() {
        std::string text = "scene " + Scene();
        GUIManager* gui = GUIManager::instance;
        if (gui == nullptr) return text;
        const std::pair<const char*, engine::GameObject*> panels[] = {
            {"start", gui->panelStartWorld},       {"boost", gui->panelBoostItem}, {"complete", gui->panelCompleteWorld},
            {"roulette", gui->panelFreeCoin},      {"end", gui->panelEndWorld},    {"calendar", gui->panelDailyLogin},
            {"map", gui->panelSelectMap}};
        for (const auto& [name, panel] : panels) {
            if (Open(panel)) text += std::string(", ") + name;
        }
        if (RatingPanel::_instance != nullptr && RatingPanel::_instance->gameObject().activeInHierarchy()) text += ", rating";
        if (ConfirmPopup::_instance != nullptr && ConfirmPopup::_instance->gameObject().activeInHierarchy()) text += ", popup";
        return text;
    }

};

TEST_F(WholeGameScenario, EveryMainLevelPlaysThroughFromAFreshSaveToTheEndOfTheContent) {
    const std::string assets = QUILLORUN_ASSET_DIR;
    ASSERT_GE(catalogue.LoadFolder(assets + "/levels"), 6u);
    const LevelFiles::Using levelFiles(catalogue);
    // The levels the game leads through, in its order.
    std::vector<std::string> levels{"1_1"};
    while (const std::optional<std::string> next = LevelFiles::NextExisting(levels.back())) {
        if (*next == levels.back()) break;  // after the last world, the same id again
        levels.push_back(*next);
    }
    std::string error;
    const auto rig = HeroRig::Load(assets + "/atlas/hero_rig.json", error);
    ASSERT_TRUE(rig) << error;
    app::InstallGameServices(engine, app::ReadServiceSettings(app::FindServiceSettings({}, assets)), {});
    scenes = std::make_unique<app::GameScenes>(engine, store, catalogue, rig);

    // A fresh save whose player has drawn a skin.
    DataManager::SetRandomSkin(true);
    const engine::ScopedLogCapture log;
    scenes->StartAtBoot();
    ASSERT_TRUE(RunUntil([&] { return Scene() == SceneNames::MainMenu; })) << Scene();
    engine.RunFrame();
    const int startLives = GameData::life;
    auto* menu = engine.scenes().activeScene().Find("MainMenuController")->GetComponent<MainMenuController>();
    ASSERT_TRUE(PressIfShown(menu->buttonPlay));

    std::vector<std::string> endMessages;
    Next next = Next::Level;
    for (const std::string& id : levels) {
        SCOPED_TRACE("level " + id);
        ASSERT_EQ(next, Next::Level);
        ASSERT_TRUE(RunUntil([&] { return Scene() == SceneNames::MainGame && GUIManager::instance != nullptr &&
                                          Open(GUIManager::instance->panelStartWorld); }))
            << Scene();
        EXPECT_EQ(GameData::world, id) << "the game leads to the next level";
        const std::optional<Replay> replay = CommittedReplay("level" + id);
        ASSERT_TRUE(replay) << "no committed replay of level" << id;
        GameData::playerState = PlayerState::NORMAL;
        const engine::ObjectHandle gui = GUIManager::instance->gameObject().handle();
        ASSERT_TRUE(PlayLevel(*replay, startLives));
        next = MoveOn(gui, endMessages);
        ASSERT_NE(next, Next::Stuck) << "no way on after " << id << ": " << OnScreen();
    }

    const std::string& last = levels.back();
    std::string unlocked;
    for (const std::string& id : levels) unlocked += (unlocked.empty() ? "" : ":") + id;
    EXPECT_EQ(DataManager::World(), last);
    EXPECT_EQ(DataManager::ListWorldUnlock(), unlocked);
    EXPECT_GE(GameData::life, startLives);
    EXPECT_EQ(DataManager::Life(), GameData::life) << "the lives are saved";
    ASSERT_FALSE(endMessages.empty()) << "every fourth level ends with the end-of-world panel";
    if (last == "8_4") {
        EXPECT_EQ(next, Next::MainMenu);
        EXPECT_EQ(endMessages.back(), "I SURRENDER! YOU WIN");
    } else {
        EXPECT_EQ(next, Next::WorldMap) << "past the last level file the content ends on the world map";
        EXPECT_EQ(endMessages.back(), "WELL DONE! MORE WORLDS ARE COMING SOON.");
    }
    for (std::size_t i = 0; i + 1 < endMessages.size(); ++i) {
        EXPECT_EQ(endMessages[i], "HAHA! THAT KEY OPENS NOTHING. MY REAL CASTLE IS FURTHER ON");
    }
}

}  // namespace
}  // namespace game
