// The world map on its real template: the unlock list decides which level squares can be
// chosen, the map opens on the world and level being played, a choice becomes the next
// level only when the map is closed (and then starts small), and the bonus squares follow
// the world's sub-area list.
#include "game/menus/PanelSelectMap.h"

#include <gtest/gtest.h>

#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/PanelSelectMapTemplate.h"
#include "game/menus/PanelWorldController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {
namespace {

// Runs the map panel against a small MainGame scene that holds a GamePlayController and its world
// label, but builds no level. Open spawns the panel from the template registered in SetUp; the
// tests then click its tabs and squares and look at the panel, GameData and the save separately,
// since a choice reaches them at different moments. What the map reads on opening, such as the
// unlock list, GameData::world and the level files, has to be set before Open.
class PanelSelectMapTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        PanelSelectMapTemplate::Register(engine);
        engine.scenes().Register("MainGame", [this](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateObject("GamePlay");
            object.SetActive(false);
            gameplay = &object.AddComponent<GamePlayController>();
            gameplay->showPanelWorldStart = [] {};  // the level is not built here
            engine::GameObject& label = scene.CreateObject("World", &object.transform());
            gameplay->textWorld = &label.AddComponent<engine::Text>("");
            object.SetActive(true);
        });
        engine.scenes().LoadScene("MainGame");
        engine.RunFrame();
        // Counts the calls in place of refreshing a real world-start panel, which this scene does
        // not have.
        PanelSelectMap::refreshPanelStartWorld = [this] { ++startWorldRefreshes; };
    }

    void TearDown() override {
        SavedDataTest::TearDown();
    }

    // Spawns from the pool on each call, so a test that wants to reopen the same panel activates
    // its object instead.
    PanelSelectMap& Open() {
        engine::GameObject* panel = engine.pool().Spawn(PanelSelectMap::path);
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<PanelSelectMap>();
    }

    static bool Locked(const PanelWorldController& button) { return button.lockObj->activeSelf(); }
    static bool HeroShown(const PanelWorldController& button) { return button.characterObj->gameObject().activeSelf(); }

    engine::Engine engine;
    GamePlayController* gameplay = nullptr;
    int startWorldRefreshes = 0;
};

TEST(PanelSelectMapWorldNumber, IsThePartBeforeTheUnderscoreOrTheFirstDigitOfASubArea) {
    struct Case {
        const char* id;
        int world;
    };
    const engine::ScopedLogCapture log;
    // "52" has no underscore, so its first digit gives world 5. The empty id and "x_1" have no
    // number to take and fall back to world 1.
    for (const Case c : {Case{"2_3", 2}, Case{"8_4", 8}, Case{"11", 1}, Case{"52", 5}, Case{"", 1}, Case{"x_1", 1}}) {
        EXPECT_EQ(PanelSelectMap::WorldNumber(c.id), c.world) << c.id;
    }
    EXPECT_TRUE(log.Contains("names no world"));
}

TEST_F(PanelSelectMapTest, WithTheFirstSaveOnlyLevelOneOneCanBeChosen) {
    PanelSelectMap& map = Open();
    ASSERT_EQ(map.toggleMap.size(), 8u);
    ASSERT_EQ(map.panelWorld.size(), 4u);
    EXPECT_TRUE(map.toggleMap[0]->isOn());
    EXPECT_FALSE(Locked(*map.panelWorld[0]));
    EXPECT_TRUE(HeroShown(*map.panelWorld[0]));
    EXPECT_EQ(map.panelWorld[0]->imageSquare->sprite, "ui/level_unlock");
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_TRUE(Locked(*map.panelWorld[i])) << i;
        EXPECT_EQ(map.panelWorld[i]->imageSquare->sprite, "ui/level_lock");
        // The click is made although the square is locked: the map itself has to refuse it,
        // leaving both the choice and the hero marker on 1_1.
        map.panelWorld[i]->buttonWorld->Click();
        EXPECT_EQ(map.currentMap, "1_1") << "a locked level was chosen";
        EXPECT_FALSE(HeroShown(*map.panelWorld[i]));
    }
    // The four squares are shared by all eight tabs. Changing the tab gives them new ids, so
    // square 0 turns from 1_1 into 2_1.
    map.toggleMap[1]->SetIsOn(true);
    EXPECT_EQ(map.panelWorld[0]->world, "2_1");
    EXPECT_TRUE(Locked(*map.panelWorld[0]));
}

TEST_F(PanelSelectMapTest, OpensOnTheWorldAndLevelBeingPlayedAndKeepsThatLevelUnlocked) {
    // 2_3 is left out of the list on purpose: being the level in play, it must open unlocked and
    // be appended to the saved list.
    DataManager::SetListWorldUnlock("1_1:1_2");
    GameData::world = "2_3";
    PanelSelectMap& map = Open();
    EXPECT_TRUE(map.toggleMap[1]->isOn());
    EXPECT_FALSE(map.toggleMap[0]->isOn());
    EXPECT_EQ(map.currentMap, "2_3");
    // Squares count from 0, so level 3 of world 2 is index 2, under tab index 1.
    EXPECT_EQ(map.currentWorld, map.panelWorld[2]);
    EXPECT_TRUE(HeroShown(*map.panelWorld[2]));
    EXPECT_FALSE(Locked(*map.panelWorld[2]));
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2:2_3");
}

// A level won in a build that had its file stays locked in one that has not: it cannot be built.
TEST_F(PanelSelectMapTest, AnUnlockedLevelWithoutALevelFileCannotBeChosen) {
    MapAssetManager catalogue;
    for (const char* name : {"level1_1", "level1_2"}) catalogue.AddTextMap(std::string(name) + ".json", "{}");
    const LevelFiles::Using levelFiles(catalogue);
    // 1_3 and 2_1 are unlocked in the save but missing from the catalogue, so the lock on them can
    // come only from the file check.
    DataManager::SetListWorldUnlock("1_1:1_2:1_3:2_1");
    PanelSelectMap& map = Open();
    EXPECT_FALSE(Locked(*map.panelWorld[1]));
    EXPECT_TRUE(Locked(*map.panelWorld[2])) << "1_3 has no file";
    map.panelWorld[2]->buttonWorld->Click();
    EXPECT_EQ(map.currentMap, "1_1");
    map.toggleMap[1]->SetIsOn(true);
    EXPECT_TRUE(Locked(*map.panelWorld[0])) << "2_1 has no file";
}

TEST_F(PanelSelectMapTest, AChosenLevelBecomesTheNextOneOnCloseAndStartsSmall) {
    DataManager::SetListWorldUnlock("1_1:1_2:1_3");
    // Any state but NORMAL would do; it gives the LoadMap check at the end something to reset.
    GameData::playerState = PlayerState::SPECIAL;
    PanelSelectMap& map = Open();
    map.panelWorld[2]->buttonWorld->Click();
    EXPECT_EQ(map.currentMap, "1_3");
    EXPECT_TRUE(HeroShown(*map.panelWorld[2]));
    EXPECT_FALSE(HeroShown(*map.panelWorld[0]));
    EXPECT_EQ(GameData::world, "1_1") << "the choice counts only on close";

    map.buttonClose->Click();
    EXPECT_FALSE(map.gameObject().activeSelf());
    EXPECT_EQ(GameData::world, "1_3");
    // The label writes the id with a hyphen, so 1_3 reads as 1-3.
    EXPECT_EQ(gameplay->textWorld->text, "World 1-3");
    EXPECT_EQ(startWorldRefreshes, 1);
    EXPECT_EQ(DataManager::World(), "1_1") << "the map does not save the choice";

    const engine::ScopedLogCapture log;  // no level builder in this scene
    // The small start is checked after LoadMap, the step that begins the chosen level, and not
    // straight after the close.
    gameplay->LoadMap();
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
}

TEST_F(PanelSelectMapTest, ClosingWithoutAChangeRefreshesNothing) {
    PanelSelectMap& map = Open();
    // A marker no level name could produce: even rewriting the label with the same level would be
    // noticed.
    gameplay->textWorld->text = "untouched";
    map.buttonClose->Click();
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(gameplay->textWorld->text, "untouched");
    EXPECT_EQ(startWorldRefreshes, 0);
}

TEST_F(PanelSelectMapTest, TheUnlockListIsReadOncePerPanel) {
    PanelSelectMap& map = Open();
    map.buttonClose->Click();
    // Changed after the panel has read the list. Going to world 2 and back redraws world 1's
    // squares, and 1_2 must still be locked because the panel keeps its first reading.
    DataManager::SetListWorldUnlock("1_1:1_2");
    map.gameObject().SetActive(true);
    map.toggleMap[0]->SetIsOn(false);
    map.toggleMap[1]->SetIsOn(true);
    map.toggleMap[0]->SetIsOn(true);
    EXPECT_TRUE(Locked(*map.panelWorld[1]));
}

TEST_F(PanelSelectMapTest, TheHudMakesTheMapFromItsTemplateOnceAndKeepsItsChoice) {
    DataManager::SetListWorldUnlock("1_1:1_2");
    engine::GameObject& hud = engine.CreateObject("HUD");
    // The template path has to be set before the HUD becomes active, hence the inactive start.
    hud.SetActive(false);
    auto& gui = hud.AddComponent<GUIManager>();
    gui.panelSelectMapTemplate = PanelSelectMap::path;
    hud.SetActive(true);
    gui.ShowPanelMap();
    ASSERT_NE(gui.panelSelectMap, nullptr);
    engine::GameObject* first = gui.panelSelectMap;
    auto& map = *first->GetComponent<PanelSelectMap>();
    map.panelWorld[1]->buttonWorld->Click();
    map.buttonClose->Click();
    gui.ShowPanelMap();
    // The second call must reuse the object made by the first; a new one would lose the panel's
    // own state.
    EXPECT_EQ(gui.panelSelectMap, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(map.currentMap, "1_2");
    EXPECT_EQ(GameData::world, "1_2");
}

TEST_F(PanelSelectMapTest, BonusSquaresFollowTheWorldsSubAreaList) {
    struct Case {
        std::string playing;
        int tab;                  // world shown, from 1
        std::vector<bool> shown;  // per bonus square
        int selectable;           // the square that can be chosen, -1 none
    };
    // World 1's list is "13", whose digits name sub-areas 1 and 3, so squares 0 and 2 show. When
    // sub-area 13 itself is being played, only square 2 can be chosen.
    const std::vector<Case> cases{
        {"1_1", 1, {true, false, true}, -1},
        {"1_1", 2, {false, false, false}, -1},
        {"13", 1, {true, false, true}, 2},
    };
    for (const Case& c : cases) {
        GameData::world = c.playing;
        PanelSelectMap& map = Open();
        // The list is replaced after the panel has opened, so SelectWorld must follow to redraw
        // the bonus squares from it.
        map.bonusMapConfig.bonusWorlds = {"13", ""};
        map.SelectWorld(c.tab);
        for (std::size_t j = 0; j < c.shown.size(); ++j) {
            EXPECT_EQ(map.panelBonusWorld[j]->gameObject().activeSelf(), c.shown[j]) << c.playing << " square " << j;
            // Only an id without an underscore is a sub-area, so the unlock flags are checked just
            // for the last row.
            if (c.playing.find('_') == std::string::npos) {
                EXPECT_EQ(map.panelBonusWorld[j]->isUnlock, static_cast<int>(j) == c.selectable) << j;
            }
        }
        // Removes the panel along with its altered list, so the next case works on its own.
        map.gameObject().Destroy();
    }
}

}  // namespace
}  // namespace game
