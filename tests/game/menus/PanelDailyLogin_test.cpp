// The daily-login calendar on its real template: the week shown, today's cell, one claim
// per calendar day with the coin sound, the rewards of the first and of later weeks, and a
// cycle that missed days neither reset nor skip.
#include <chrono>
#include <gtest/gtest.h>

#include "game/ads/FBAnalytics.h"
#include "game/data/SavedDataFixture.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/PanelDailyGift.h"
#include "game/menus/PanelDailyLoginController.h"
#include "game/menus/PanelDailyLoginTemplate.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Runs the calendar on its registered template, with recording devices in place of real sound and
// analytics. Save() prepares the stored claim state, Open() shows the panel and the tests then
// click its cells. The state has to be saved before Open(), since the calendar is expected to
// reflect it as soon as it is shown.
class PanelDailyLoginTest : public testing_support::SavedDataTest {
protected:
    // The order matters: the recording audio device is set before the SoundController is created,
    // and the template is registered before a test can spawn it. The last frame lets the scene
    // start up before the test body runs.
    void SetUp() override {
        SavedDataTest::SetUp();
        engine::Audio::Of(engine).SetDevice(device);
        PanelDailyLoginTemplate::Register(engine);
        engine.scenes().Register("MainMenu", [](engine::Scene&) {});
        engine.scenes().LoadScene("MainMenu");
        SoundController::Create(engine);
        engine::Analytics::Of(engine).SetBackend(analytics);
        FBAnalytics::Use(engine::Analytics::Of(engine));
        engine.RunFrame();
    }

    void TearDown() override {
        // FBAnalytics was pointed at this engine's analytics in SetUp, so it is released here
        // while the engine member still exists.
        FBAnalytics::Release(engine::Analytics::Of(engine));
        SavedDataTest::TearDown();
    }

    // `claimed` gifts taken so far, the last one `daysAgo` calendar days before today.
    void Save(int claimed, int daysAgo) {
        DataManager::SetInt(PreferenceKeys::IndexDailyGift, claimed);
        // With no gifts claimed there is no last claim date, so none is written and the state is
        // that of a player who has never claimed.
        if (claimed > 0) {
            DataManager::SetString(PreferenceKeys::LastTimeClaimed,
                                   Context::FormatClaimDate(sys_days{kToday} - days{daysAgo}));
        }
    }

    // The first call spawns the panel from the pool; later calls show the same object again, so
    // references to the controller and its cells survive Close() and a second Open().
    PanelDailyLoginController& Open() {
        if (panel == nullptr) {
            panel = engine.pool().Spawn(PanelDailyLoginController::path);
        } else {
            panel->SetActive(true);
        }
        EXPECT_NE(panel, nullptr);
        return *panel->GetComponent<PanelDailyLoginController>();
    }
    // Gets the controller through Open(), so it also works on a hidden panel, and closes it the
    // way a player does.
    void Close() { Open().buttonClose->Click(); }

    static PanelDailyGift& Cell(PanelDailyLoginController& calendar, std::size_t i) {
        return *calendar.panelDailyGifts.at(i);
    }
    static bool Invites(const PanelDailyGift& cell) { return cell.animator->GetBool("Active"); }
    // Counts from the start of the test, since the device's list is not cleared between clicks.
    std::size_t CoinSounds() const {
        std::size_t count = 0;
        for (const auto& played : device->played)
            if (played.clip == "coin") ++count;
        return count;
    }

    engine::Engine engine;
    // Shared with the engine, so the test can still read what was played after handing the device
    // over.
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
    std::shared_ptr<engine::RecordingAnalytics> analytics = std::make_shared<engine::RecordingAnalytics>();
    engine::GameObject* panel = nullptr;
};

TEST_F(PanelDailyLoginTest, TheFirstClaimGivesOneHundredCoinsOnceAndTheDayStaysClaimed) {
    PanelDailyLoginController& calendar = Open();
    // Stops the test here if cells are missing, because the code below indexes all seven.
    ASSERT_EQ(calendar.panelDailyGifts.size(), 7u);
    PanelDailyGift& first = Cell(calendar, 0);
    EXPECT_TRUE(first.isActive);
    EXPECT_TRUE(Invites(first));
    EXPECT_TRUE(first.objectActive->activeSelf());
    EXPECT_FALSE(first.objectClaimed->activeSelf());
    EXPECT_FALSE(Cell(calendar, 1).buttonDailyGift->interactable);

    first.buttonDailyGift->Click();
    first.buttonDailyGift->Click();  // a second tap the same day gives nothing
    EXPECT_EQ(GameData::coin, 100);
    EXPECT_EQ(DataManager::Coin(), 100);
    EXPECT_EQ(CoinSounds(), 2u) << "the claim and the coins each sound once";
    EXPECT_EQ(DataManager::GetInt(PreferenceKeys::IndexDailyGift), 1);
    EXPECT_EQ(DataManager::GetString(PreferenceKeys::LastTimeClaimed), Context::FormatClaimDate(kToday));
    // The event carries the index of the gift taken, 0, while the saved index has already moved on
    // to 1. Comparing the whole list also shows that the second tap sent no event.
    const std::vector<engine::RecordingAnalytics::Event> claims{{"claim_daily_login", "index", 0}};
    EXPECT_EQ(analytics->Events(), claims);
    EXPECT_TRUE(first.objectClaimed->activeSelf());
    EXPECT_FALSE(Invites(first));

    Close();
    Open();
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_FALSE(Invites(Cell(calendar, i))) << "day " << i + 1 << " invites a tap";
        EXPECT_EQ(Cell(calendar, i).objectClaimed->activeSelf(), i == 0) << "day " << i + 1;
    }
    // `isActive` still marks today's cell after its claim; it is the missing invitation and the
    // claimed mark that tell the two states apart. Another tap after reopening must still leave
    // 100 coins.
    EXPECT_TRUE(Cell(calendar, 0).isActive);
    Cell(calendar, 0).buttonDailyGift->Click();
    EXPECT_EQ(GameData::coin, 100);
}

TEST_F(PanelDailyLoginTest, TheHudMakesTheCalendarFromItsTemplateOnce) {
    engine::GameObject& hud = engine.CreateObject("HUD");
    // Kept inactive until the template path is set, so the component already has it when the HUD
    // becomes active.
    hud.SetActive(false);
    auto& gui = hud.AddComponent<GUIManager>();
    gui.panelDailyLoginTemplate = PanelDailyLoginController::path;
    hud.SetActive(true);
    gui.ShowPanelDailyLogin();
    ASSERT_NE(gui.panelDailyLogin, nullptr);
    engine::GameObject* first = gui.panelDailyLogin;
    first->GetComponent<PanelDailyLoginController>()->buttonClose->Click();
    EXPECT_FALSE(first->activeSelf());
    gui.ShowPanelDailyLogin();
    // The same pointer proves that the second call showed the existing calendar instead of
    // spawning another.
    EXPECT_EQ(gui.panelDailyLogin, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(Cell(*first->GetComponent<PanelDailyLoginController>(), 0).isActive);
}

TEST_F(PanelDailyLoginTest, TheCalendarShowsTheWeekOfTheGiftDue) {
    struct Case {
        int claimed;
        int daysAgo;
        int firstDay;     // label of the first cell
        std::size_t due;  // today's cell
        bool laterWeeks;
    };
    // The due cell is claimed % 7 and the first label is claimed - claimed % 7 + 1. For 13 claimed
    // that gives cell 6 and "Day 8"; for 14 it gives cell 0 and "Day 15". The row with 3 claimed
    // five days ago still expects cell 3, so missed days move nothing.
    for (const Case c : {Case{1, 1, 1, 1, false}, Case{3, 5, 1, 3, false}, Case{7, 1, 8, 0, true},
                         Case{13, 2, 8, 6, true}, Case{14, 1, 15, 0, true}}) {
        Save(c.claimed, c.daysAgo);
        PanelDailyLoginController& calendar = Open();
        EXPECT_EQ(Cell(calendar, 0).textDay->text, "Day " + std::to_string(c.firstDay)) << c.claimed;
        EXPECT_EQ(Cell(calendar, 6).textDay->text, "Day " + std::to_string(c.firstDay + 6)) << c.claimed;
        for (std::size_t i = 0; i < 7; ++i) {
            const PanelDailyGift& cell = Cell(calendar, i);
            EXPECT_EQ(cell.isActive, i == c.due) << c.claimed << " cell " << i;
            // The cells before the due one count as claimed. The due cell does not, because the
            // last claim in each row was at least a day ago.
            EXPECT_EQ(cell.hasClaimed, i < c.due) << c.claimed << " cell " << i;
            EXPECT_EQ(cell.panelCoin->activeSelf(), c.laterWeeks) << c.claimed;
            EXPECT_EQ(cell.panelItem->activeSelf(), !c.laterWeeks) << c.claimed;
        }
        Close();
    }
}

TEST_F(PanelDailyLoginTest, EachDayOfTheCycleGivesItsReward) {
    struct Case {
        // Gifts already taken, which is also the zero-based number of the gift about to be
        // claimed.
        int index;
        int coins;
        int weapon;  // -1: no weapon becomes owned
        int mushrooms;
        int bullets;
    };
    // Weapons come only in the first week's rows: index 1 gives weapon 4 and index 4 gives weapon
    // 5. A week later the same cells give mushrooms, one at index 8 and two at index 11. Index 15
    // repeats the reward of index 8, so the third week follows the second.
    const Case cases[] = {
        {0, 100, -1, 0, 0}, {1, 0, 4, 0, 0},     {2, 0, -1, 0, 1},   {3, 400, -1, 0, 0}, {4, 0, 5, 0, 0},
        {5, 0, -1, 0, 2},   {6, 1000, -1, 0, 0}, {7, 100, -1, 0, 0}, {8, 0, -1, 1, 0},   {9, 0, -1, 0, 1},
        {11, 0, -1, 2, 0},  {12, 0, -1, 0, 2},   {15, 0, -1, 1, 0},
    };
    for (const Case& c : cases) {
        // Clears weapons, mushrooms and bullets left by the previous row. The coin count in
        // GameData lives in memory and has to be reset separately.
        store.DeleteAll();
        GameData::coin = 0;
        Save(c.index, 1);
        PanelDailyLoginController& calendar = Open();
        // The calendar shows one week at a time, so index 11 is claimed on cell 11 % 7 = 4.
        Cell(calendar, static_cast<std::size_t>(c.index % 7)).buttonDailyGift->Click();
        EXPECT_EQ(GameData::coin, c.coins) << "index " << c.index;
        EXPECT_EQ(DataManager::NumberMushroom(), c.mushrooms) << "index " << c.index;
        EXPECT_EQ(DataManager::NumberBullet(), c.bullets) << "index " << c.index;
        for (int weapon : {4, 5}) EXPECT_EQ(DataManager::HasWeapon(weapon), weapon == c.weapon) << "index " << c.index;
        // The saved index keeps counting past a week: claiming index 6 stores 7, not 0.
        EXPECT_EQ(DataManager::GetInt(PreferenceKeys::IndexDailyGift), c.index + 1);
        Close();
    }
}

}  // namespace
}  // namespace game
