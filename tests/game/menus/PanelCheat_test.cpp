// The testers' panel: stepping through 1_1 .. 8_4, the coins, Save and reopening; and the
// update notice that only closes.
#include "game/menus/PanelCheat.h"

#include <gtest/gtest.h>

#include "../data/SavedDataFixture.h"
#include "game/data/GameData.h"
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/menus/MenuPanels.h"
#include "game/menus/PanelNewUpdate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Builds the cheat panel alone in a bare scene, presses its buttons directly and compares its
// label with GameData and with what DataManager has saved. The fixture's cheat pointer decides
// what Open does: when null, the scene is loaded and a new panel is built; otherwise the same
// panel is only shown again. A test that needs a second panel therefore sets cheat to null first,
// and one that checks reopening leaves it alone.
class PanelCheatTest : public testing_support::SavedDataTest {
protected:
    PanelCheat& Open() {
        if (cheat == nullptr) {
            // The builder has to run inside LoadScene, because cheat is dereferenced as soon as
            // the load returns.
            engine.scenes().Register("Menu", [this](engine::Scene& scene) { cheat = &MenuPanels::BuildCheat(scene); });
            engine.scenes().LoadScene("Menu");
        }
        cheat->gameObject().SetActive(true);
        engine.RunFrame();
        return *cheat;
    }

    engine::Engine engine;
    PanelCheat* cheat = nullptr;
};

TEST_F(PanelCheatTest, StepsWalkFourLevelsAWorldAndStopAtTheEnds) {
    struct Case {
        const char* saved;
        int stepsForward;  // negative: backwards
        const char* shown;
        bool canGoOn;  // the button of the last step's direction is still interactable
    };
    // Eight worlds of four levels make 32, so 31 steps from 1_1 land exactly on 8_4, and 31 back
    // return. The row with three steps from 8_4 keeps clicking past the end, and the label must
    // not move.
    const Case cases[] = {
        {"1_4", 1, "World 2_1", true},    {"2_1", -1, "World 1_4", true},
        {"1_1", -1, "World 1_1", false},  {"8_3", 1, "World 8_4", false},
        {"8_4", 3, "World 8_4", false},   {"1_1", 31, "World 8_4", false},
        {"8_4", -31, "World 1_1", false}, {"3_2", 0, "World 3_2", true},
        {"9_9", 0, "World 1_1", true},  // not a main level: starts from 1_1, logged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved) + " " + std::to_string(c.stepsForward));
        DataManager::SetString(PreferenceKeys::Cheat_World, c.saved);
        engine::ScopedLogCapture log;
        // Each case needs its own panel; without this Open would show the previous case's one
        // again. The log capture already runs, so it also sees what opening logs.
        cheat = nullptr;
        PanelCheat& panel = Open();
        for (int i = 0; i < std::abs(c.stepsForward); ++i) {
            (c.stepsForward > 0 ? panel.buttonIncreaseWord : panel.buttonDecreaseWorld)->Click();
        }
        EXPECT_EQ(panel.textWorld->text, c.shown);
        // Zero steps count as forward, so the 3_2 and 9_9 rows check the increase button.
        engine::Button* onward = c.stepsForward >= 0 ? panel.buttonIncreaseWord : panel.buttonDecreaseWorld;
        EXPECT_EQ(onward->interactable, c.canGoOn);
        // Comparing two booleans checks both ways: the bad choice must be logged, and a good one
        // must not be.
        EXPECT_EQ(log.Contains("Cheat_World"), std::string(c.saved) == "9_9") << log.Text();
    }
}

// The tester picks only levels this build has a file for: stepping stops at the last one,
// and a saved choice without a file starts from the first level.
TEST_F(PanelCheatTest, StepsStopAtTheLastLevelThatHasAFile) {
    MapAssetManager catalogue;
    // level11 has a file but is no main level, so it must not extend the walk beyond 1_4.
    for (const char* name : {"level1_1", "level1_2", "level1_3", "level1_4", "level11"}) {
        catalogue.AddTextMap(std::string(name) + ".json", "{}");
    }
    // Must be in place before the panel opens, and is declared after the catalogue so that it ends
    // first.
    const LevelFiles::Using levelFiles(catalogue);
    DataManager::SetString(PreferenceKeys::Cheat_World, "1_2");
    PanelCheat& panel = Open();
    // From 1_2 two clicks reach 1_4; the other three must change nothing.
    for (int i = 0; i < 5; ++i) panel.buttonIncreaseWord->Click();
    EXPECT_EQ(panel.textWorld->text, "World 1_4");
    EXPECT_FALSE(panel.buttonIncreaseWord->interactable);
    EXPECT_TRUE(panel.buttonDecreaseWorld->interactable);

    DataManager::SetString(PreferenceKeys::Cheat_World, "2_3");
    const engine::ScopedLogCapture log;
    cheat = nullptr;
    EXPECT_EQ(Open().textWorld->text, "World 1_1");
    EXPECT_TRUE(log.Contains("Cheat_World"));
}

TEST_F(PanelCheatTest, SaveStartsTheRunThereAndThePanelReopensAtTheChoice) {
    GameData::life = 3;
    GameData::coin = 7;
    PanelCheat& panel = Open();
    EXPECT_EQ(panel.textWorld->text, "World 1_1");
    panel.buttonAddCoin->Click();
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(DataManager::Coin(), 99999);
    panel.buttonAddCoin->Click();
    EXPECT_EQ(GameData::coin, 99999);  // set, not added

    // Six steps from 1_1 pass 1_2, 1_3, 1_4, 2_1 and 2_2 and end on 2_3.
    for (int i = 0; i < 6; ++i) panel.buttonIncreaseWord->Click();
    panel.buttonSave->Click();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(GameData::world, "2_3");
    EXPECT_EQ(DataManager::World(), "2_3");
    EXPECT_EQ(DataManager::Life(), 3);
    EXPECT_EQ(DataManager::GetString(PreferenceKeys::Cheat_World), "2_3");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1");  // the world map unlocks it, not this panel

    // cheat is still set, so this shows the panel that Save hid, and the panel reference stays
    // valid.
    Open();
    EXPECT_EQ(panel.textWorld->text, "World 2_3");
}

TEST(PanelNewUpdate, OkClosesTheNotice) {
    engine::Engine engine;
    PanelNewUpdate* notice = nullptr;
    engine.scenes().Register("Menu", [&notice](engine::Scene& scene) { notice = &MenuPanels::BuildNewUpdate(scene); });
    engine.scenes().LoadScene("Menu");
    notice->gameObject().SetActive(true);
    engine::Button* ok = notice->gameObject().GetComponentInChildren<engine::Button>();
    ASSERT_NE(ok, nullptr);
    ok->Click();
    EXPECT_FALSE(notice->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
