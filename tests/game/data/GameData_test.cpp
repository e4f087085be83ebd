// The run state: first launch, loading a save, the save operations and their pairings at
// game over, the revive configuration, the unlocked-levels rule and tampered saves.
#include "game/data/GameData.h"

#include <climits>
#include <gtest/gtest.h>

#include "SavedDataFixture.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

using testing_support::SavedDataTest;

// Exercises the run state kept in GameData's static fields and its exchange with the preference
// store. LoadData fills the fields from the store and brings bad values into range, and the save
// calls write them back. ResetSaveData puts a fresh run into the store but leaves the fields
// alone, while ResetData changes the fields and needs a SaveData after it. The tests plant keys or
// set fields, make the calls in the order the game would, then compare both sides. As the fields
// are static, a test sets those it depends on.
class GameDataTest : public SavedDataTest {};

TEST_F(GameDataTest, FirstLaunchStartsASmallHeroOnTheFirstLevel) {
    GameData::LoadData();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 5);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(GameData::lastWorld, "1_1");
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{1, 1}));
    EXPECT_TRUE(DataManager::IsSoundOn());
    EXPECT_FALSE(store.HasKey("hasPlayGame"));
    // Loading fills the fields with defaults without storing them, so a first launch leaves no
    // trace in the store.
    EXPECT_TRUE(store.Keys().empty());
    // No claim yet counts as one long ago.
    EXPECT_TRUE(Context::hasDailyReward);
    EXPECT_EQ(Context::indexDailyGift, 0);
}

TEST_F(GameDataTest, LoadsAnExistingSave) {
    store.SetInt("Coin", 120);
    store.SetInt("Life", 3);
    store.SetInt("PlayerState", 2);
    store.SetString("World", "2_3");
    store.SetString("ReviveConfig", "2:3:4");
    GameData::LoadData();
    EXPECT_EQ(GameData::coin, 120);
    EXPECT_EQ(GameData::life, 3);
    // The stored number 2 stands for SPECIAL. Further down NORMAL goes with 0 and BIG with 1, so
    // reordering the enum would change the meaning of existing saves.
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
    EXPECT_EQ(GameData::world, "2_3");
    // There is no key for lastWorld here: loading sets it to the same level as world.
    EXPECT_EQ(GameData::lastWorld, "2_3");
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{2, 3, 4}));
    // A save already past the start marks the player as having played.
    EXPECT_EQ(store.GetInt("hasPlayGame", 0), 1);
}

TEST_F(GameDataTest, SaveOperationsWriteOnlyTheirKeys) {
    GameData::coin = 42;
    GameData::life = 2;
    GameData::world = "3_2";
    GameData::playerState = PlayerState::BIG;

    GameData::SaveCoin();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coin"}));
    GameData::SaveLife();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coin", "Life"}));
    // Emptied first, otherwise the keys left by the two single saves would satisfy the next check
    // even if SaveCoinAndLife wrote nothing.
    store.DeleteAll();
    GameData::SaveCoinAndLife();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coin", "Life"}));
    GameData::SaveData();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Coin", "Life", "PlayerState", "World"}));
    EXPECT_EQ(store.GetInt("Coin", -1), 42);
    EXPECT_EQ(store.GetInt("Life", -1), 2);
    EXPECT_EQ(store.GetString("World", ""), "3_2");
    EXPECT_EQ(store.GetInt("PlayerState", -1), 1);
}

// Game over saves a fresh run at once; the panel's buttons save the run's coins again.
TEST_F(GameDataTest, GameOverThenAnAppKillStartsAFreshRunButKeepsUnlocksAndShopItems) {
    // The unlocked levels, the skin and the weapon must survive game over, while the mushrooms and
    // bullets planted below must go back to 0.
    store.SetString("ListWorldUnlock", "1_1:1_2:1_3");
    store.SetInt("Skin_2", 1);
    store.SetInt("Weapon_1", 1);
    store.SetInt("Mushroom", 3);
    store.SetInt("NumberBullet", 2);
    GameData::coin = 300;
    GameData::life = 0;
    GameData::world = "1_3";
    GameData::playerState = PlayerState::BIG;
    GameData::SaveData();

    // Overwrites the run just saved: from here the store holds 0 coins, 5 lives and level 1_1,
    // while the fields still hold 300 coins and level 1_3.
    GameData::ResetSaveData();
    // The fields are the run's until a button of the panel is pressed.
    EXPECT_EQ(GameData::coin, 300);
    EXPECT_EQ(GameData::world, "1_3");

    GameData::LoadData();  // the next launch
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 5);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(DataManager::NumberMushroom(), 0);
    EXPECT_EQ(DataManager::NumberBullet(), 0);
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2:1_3");
    EXPECT_TRUE(DataManager::HasSkin(2));
    EXPECT_TRUE(DataManager::HasWeapon(1));
}

TEST_F(GameDataTest, GameOverContinueRestoresTheStoredCoins) {
    GameData::coin = 300;
    GameData::world = "1_3";
    GameData::ResetSaveData();
    // The fields were left alone by the reset, so this save puts the 300 coins and level 1_3 back
    // over the fresh run in the store.
    GameData::SaveData();
    EXPECT_EQ(DataManager::Coin(), 300);
    EXPECT_EQ(DataManager::World(), "1_3");
}

TEST_F(GameDataTest, ReturnToMenuKeepsCoinsAndRestartsEverythingElse) {
    store.SetString("ListWorldUnlock", "1_1:1_2");
    GameData::coin = 80;
    GameData::life = 1;
    GameData::world = "1_2";
    GameData::lastWorld = "1_2";
    GameData::playerState = PlayerState::SPECIAL;
    // The argument tells whether the coins are cleared too. With false the 80 coins stay while
    // lives, level and power state restart.
    GameData::ResetData(false);
    GameData::SaveData();
    EXPECT_EQ(DataManager::Coin(), 80);
    EXPECT_EQ(DataManager::Life(), 5);
    EXPECT_EQ(DataManager::World(), "1_1");
    EXPECT_EQ(DataManager::PlayerState(), 0);
    EXPECT_EQ(GameData::lastWorld, "1_1");
    // Unlike ResetSaveData, ResetData also takes back the unlocked levels. SaveData does not write
    // this key, so the reset itself has to.
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1");

    GameData::ResetData(true);
    EXPECT_EQ(GameData::coin, 0);
}

TEST_F(GameDataTest, DecodesTheReviveConfiguration) {
    struct Case {
        std::string text;
        std::vector<int> expected;
    };
    // Each piece between colons gives one revive, and a piece that is not a whole int counts as 1
    // without shortening the list: "1::2" gives 1, 1, 2, and "99999999999" does not fit an int. Up
    // to 32 pieces are taken, so 31 colons give 32 ones, while 32 colons make 33 pieces and the
    // whole text is replaced by 1, 1. In the last case the zero byte belongs to the first piece,
    // "4\0", which is therefore no number.
    const Case cases[] = {
        {"1:1", {1, 1}},
        {"3", {3}},
        {"", {1}},
        {"2:x", {2, 1}},
        {"1::2", {1, 1, 2}},
        {":", {1, 1}},
        {"2:3:4", {2, 3, 4}},
        {"99999999999", {1}},
        {"1.5:2", {1, 2}},
        {"-3", {-3}},
        {"+2", {2}},
        {std::string(32, 'x'), {1}},
        {std::string(31, ':'), std::vector<int>(32, 1)},
        {std::string(32, ':'), {1, 1}},  // 33 revives: a damaged text
        {std::string(10240, ':'), {1, 1}},
        {std::string("4\0:2", 4), {1, 2}},
    };
    engine::ScopedLogCapture log;
    // Failures print the length of the text, since some cases are 10240 characters long or contain
    // a zero byte.
    for (const Case& c : cases) EXPECT_EQ(GameData::DecodeReviveConfig(c.text), c.expected) << c.text.size();
}

TEST_F(GameDataTest, EncodesTheReviveConfigurationAsTheDecoderReadsIt) {
    EXPECT_EQ(GameData::EncodeReviveConfig({}), "");
    EXPECT_EQ(GameData::EncodeReviveConfig({3}), "3");
    EXPECT_EQ(GameData::EncodeReviveConfig({2, 3, 4}), "2:3:4");
    EXPECT_EQ(GameData::EncodeReviveConfig({-1, INT_MAX}), "-1:2147483647");
    // Going out and back must give the same list, repeated zeros included: 0, 0, 9 becomes "0:0:9"
    // and is read as three numbers again.
    for (const std::vector<int>& config : {std::vector<int>{1, 2}, std::vector<int>{7}, std::vector<int>{0, 0, 9}}) {
        EXPECT_EQ(GameData::DecodeReviveConfig(GameData::EncodeReviveConfig(config)), config);
    }
}

TEST_F(GameDataTest, UnlocksOnlyMainLevelsNotYetListed) {
    struct Case {
        const char* stored;  // null: no key yet
        const char* world;
        const char* expected;  // null: the key stays as it was
    };
    // A missing key counts as the default "1_1", so unlocking 1_2 stores "1_1:1_2". The last entry
    // contains an underscore like a main level, so looking for that character alone would not be
    // enough to keep it out.
    const Case cases[] = {
        {nullptr, "1_2", "1_1:1_2"}, {"1_1:1_2", "1_3", "1_1:1_2:1_3"}, {"1_1:1_2", "1_2", nullptr},
        {"1_1:1_2", "1_1", nullptr}, {"1_1:1_2", "13", nullptr},  // bonus sub-areas are never listed
        {nullptr, "11", nullptr},    {"1_1", "../x_1", nullptr},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        if (c.stored) store.SetString("ListWorldUnlock", c.stored);
        GameData::world = c.world;
        GameData::UnlockCurrentWorld();
        const std::string before = c.stored ? c.stored : "";
        if (c.expected) {
            EXPECT_EQ(store.GetString("ListWorldUnlock", ""), c.expected) << c.world;
        } else {
            EXPECT_EQ(store.GetString("ListWorldUnlock", ""), before) << c.world;
            // GetString gives the same answer for a missing key and an empty one. Only HasKey
            // shows that a refused level did not create the key.
            EXPECT_EQ(store.HasKey("ListWorldUnlock"), c.stored != nullptr) << c.world;
        }
    }
}

// "World" ends up in a file name: only ids of the game's two forms get through.
TEST_F(GameDataTest, ATamperedWorldFallsBackToTheFirstLevel) {
    struct Case {
        std::string stored;
        std::string expected;
    };
    // Main levels have the form world_level: 8_4 passes, while 9_1, 0_1, 1_5 and 1_0 fall outside.
    // The short form without underscore passes for 12, 81 and 110 but not for 10, 91 or 1234. The
    // whole string has to match, so a trailing space, or anything after a zero byte, also leads
    // back to 1_1.
    const Case cases[] = {
        {"8_4", "8_4"},
        {"1_1", "1_1"},
        {"12", "12"},
        {"81", "81"},
        {"110", "110"},
        {"../../x", "1_1"},
        {"", "1_1"},
        {std::string(10240, '1'), "1_1"},
        {"9_1", "1_1"},
        {"0_1", "1_1"},
        {"1_5", "1_1"},
        {"1_0", "1_1"},
        {"10", "1_1"},
        {"91", "1_1"},
        {"1234", "1_1"},
        {"level1_1", "1_1"},
        {"1_1/../../etc", "1_1"},
        {"1_1 ", "1_1"},
        {std::string("1_1\0/x", 6), "1_1"},
        {"1\\1", "1_1"},
    };
    for (const Case& c : cases) {
        store.SetString("World", c.stored);
        engine::ScopedLogCapture log;
        GameData::LoadData();
        EXPECT_EQ(GameData::world, c.expected) << c.stored.size();
        EXPECT_EQ(GameData::lastWorld, c.expected);
        // Only a replaced value has to be logged; for an accepted one the log is not checked.
        if (c.expected != c.stored) {
            EXPECT_TRUE(log.Contains("saved \"World\"")) << log.Text();
            EXPECT_LT(log.Text().size(), 400u);  // a long value is cut, not copied
        }
    }
}

TEST_F(GameDataTest, TamperedNumbersAreBroughtIntoRangeAndAnUnknownPowerStateIsSmall) {
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    // Coins are held to 0 to 99999 and lives to 0 to 99; a value outside goes to the nearer end,
    // not to the default. Life at -3 loads as 0, not 5.
    for (const Case c : {Case{"Coin", -50, 0}, Case{"Coin", INT_MAX, 99999}, Case{"Life", INT_MAX, 99},
                         Case{"Life", -3, 0}}) {
        store.DeleteAll();
        store.SetInt(c.key, c.stored);
        engine::ScopedLogCapture log;
        GameData::LoadData();
        EXPECT_EQ(std::string(c.key) == "Coin" ? GameData::coin : GameData::life, c.loaded) << c.key << " " << c.stored;
        EXPECT_TRUE(log.Contains("saved \"" + std::string(c.key) + "\": " + std::to_string(c.stored) + " is outside"))
            << log.Text();
    }
    store.SetInt("PlayerState", 7);
    engine::ScopedLogCapture log;
    GameData::LoadData();
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_TRUE(log.Contains("\"PlayerState\""));

    // A key of the wrong type reads as its default.
    store.SetString("Coin", "lots");
    // Here the default does apply: a float under "World" is no text to check, so the level becomes
    // 1_1, just as the text under "Coin" gives 0.
    store.SetFloat("World", 2.5f);
    GameData::LoadData();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::world, "1_1");
}

// No count wraps round or goes below zero, however much a reward or a price is.
TEST_F(GameDataTest, CountsStayInTheirRangesOnEveryChange) {
    // The stored counts start at INT_MAX, so adding even 1 to an unclamped value would overflow.
    store.SetInt("Coin", INT_MAX);
    store.SetInt("Life", INT_MAX);
    store.SetInt("Mushroom", INT_MAX);
    store.SetInt("IndexDailyGift", INT_MAX);
    store.SetInt("NumberVideoSkin3", INT_MAX);
    GameData::LoadData();
    GameData::coin += 1;
    // After loading, life is 99, and 99 + INT_MAX does not fit an int. The field must limit the
    // sum without computing it as a plain int.
    GameData::life += INT_MAX;
    GameData::SaveData();
    EXPECT_EQ(GameData::coin, 99999);
    EXPECT_EQ(store.GetInt("Coin"), 99999);
    EXPECT_EQ(store.GetInt("Life"), 99);
    GameData::coin -= INT_MAX;
    // Plain assignment is limited as well, not only += and -=.
    GameData::life = -1;
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 0);

    // The getter has to limit the stored INT_MAX before the 1 is added here, in ordinary int
    // arithmetic. The setter then limits the result again, to 99.
    DataManager::SetNumberMushroom(DataManager::NumberMushroom() + 1);
    EXPECT_EQ(store.GetInt("Mushroom"), 99);
    DataManager::SetNumberBullet(-2);
    EXPECT_EQ(store.GetInt("NumberBullet"), 0);
    DataManager::SetNumberVideo("Skin3", DataManager::GetNumberVideo("Skin3") + 1);
    EXPECT_EQ(store.GetInt("NumberVideoSkin3"), 999);

    // A claim moves the gift index on by one and stores it, but at the top of the range it stays
    // at 99999 in the field and in the store.
    Context::ClaimDailyReward();
    EXPECT_EQ(Context::indexDailyGift, 99999);
    EXPECT_EQ(store.GetInt("IndexDailyGift"), 99999);
}

TEST_F(GameDataTest, HasPlayGameIsOnlyRaisedAwayFromTheFirstLevel) {
    store.SetString("World", "1_1");
    GameData::LoadData();
    EXPECT_FALSE(store.HasKey("hasPlayGame"));
    // Level 12 has no underscore, yet it counts as progress just as 2_3 does in the earlier test.
    store.SetString("World", "12");
    GameData::LoadData();
    EXPECT_EQ(store.GetInt("hasPlayGame", 0), 1);
}

}  // namespace
}  // namespace game
