// The preference accessors: defaults on a fresh install, flags, owned items, video counts,
// and that reads never write.
#include "game/data/DataManager.h"

#include <functional>
#include <gtest/gtest.h>

#include "SavedDataFixture.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

using testing_support::SavedDataTest;

// Runs the static preference accessors against the fixture's `store`, which the tests can also
// reach directly. Most tests work in one of two directions: they write through an accessor and
// read the raw key, or plant a raw value and read it through the accessor. That way a wrong key
// name cannot hide behind a matching getter and setter. The accessors need a store in use, and the
// last test takes it away and gives it back.
class DataManagerTest : public SavedDataTest {};

TEST_F(DataManagerTest, FreshInstallReadsEveryDefaultAndCreatesNoKey) {
    struct IntCase {
        const char* accessor;
        std::function<int()> read;
        int expected;
    };
    const IntCase ints[] = {
        {"Coin", DataManager::Coin, 0},
        {"Life", DataManager::Life, 5},
        {"NumberMushroom", DataManager::NumberMushroom, 0},
        {"NumberBullet", DataManager::NumberBullet, 0},
        {"PlayerState", DataManager::PlayerState, 0},
        {"CurrentWeapon", DataManager::CurrentWeapon, 0},
        {"CurrentSkin", DataManager::CurrentSkin, 0},
        {"NumberWin", DataManager::NumberWin, 0},
        {"TypeBoostAfterRevive", DataManager::TypeBoostAfterRevive, 0},
        {"TypeShowRate", DataManager::TypeShowRate, 0},
        {"NumberPlay", DataManager::NumberPlay, 0},
        {"TypeShowInter", DataManager::TypeShowInter, 0},
        {"NumberShowAppOpen", DataManager::NumberShowAppOpen, 3},
    };
    // The accessor's name goes into the failure message, because in a loop the line number alone
    // would not tell which entry failed.
    for (const IntCase& c : ints) EXPECT_EQ(c.read(), c.expected) << c.accessor;

    EXPECT_TRUE(DataManager::IsSoundOn());
    EXPECT_TRUE(DataManager::ShowRate());
    EXPECT_FALSE(DataManager::RandomSkin());
    EXPECT_EQ(DataManager::World(), "1_1");
    EXPECT_EQ(DataManager::ReviveConfig(), "1:1");
    EXPECT_EQ(DataManager::RateIndex(), "3:6:9:12:15:18");
    EXPECT_EQ(DataManager::TimeLocalNoti(), "3:6:12:24:36:72:120");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1");
    EXPECT_EQ(DataManager::FreeCoinConfirm(), "Watch a video to get up to 150 coins");
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 30.0f);
    EXPECT_FLOAT_EQ(DataManager::PercentBoostRevive(), 0.5f);
    EXPECT_TRUE(DataManager::HasWeapon(0));
    // With no key stored, weapon 0 counts as owned but weapon 1 and skin 0 do not, so the
    // exception belongs to weapon 0 and not to id 0 in general.
    EXPECT_FALSE(DataManager::HasWeapon(1));
    EXPECT_FALSE(DataManager::HasSkin(0));
    EXPECT_EQ(DataManager::GetNumberVideo("Skin3"), 0);

    // Has to stay after the reads above: an accessor that stored its default while reading would
    // leave a key here.
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(DataManagerTest, AccessorsWriteTheirOwnKeys) {
    DataManager::SetNumberMushroom(2);
    DataManager::SetTypeBoostAfterRevive(1);
    DataManager::SetRateIndex("5:10");
    DataManager::SetIsSoundOn(false);
    // The fallback -1 is none of the expected values, so a missing key cannot pass for a written
    // one. The stored name differs from the accessor's: NumberMushroom is kept under "Mushroom".
    EXPECT_EQ(store.GetInt("Mushroom", -1), 2);
    EXPECT_EQ(store.GetInt("BoostAfterRevive", -1), 1);
    EXPECT_EQ(store.GetString("IndexRate", ""), "5:10");
    EXPECT_EQ(store.GetInt("Sound", -1), 0);
    EXPECT_FALSE(DataManager::IsSoundOn());
}

TEST_F(DataManagerTest, AFlagIsTrueOnlyForExactlyOne) {
    struct Case {
        int stored;
        bool expected;
    };
    // 2 and -1 show that the stored number is compared with 1 and not merely tested for being
    // nonzero.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        store.SetInt("Sound", c.stored);
        store.SetInt("RandomSkin", c.stored);
        EXPECT_EQ(DataManager::IsSoundOn(), c.expected) << c.stored;
        EXPECT_EQ(DataManager::RandomSkin(), c.expected) << c.stored;
    }
    // A key holding another type reads as its default.
    store.SetString("Sound", "1");
    // Sound defaults to on and RandomSkin to off. Both hold the text "1" here, yet one reads true
    // and the other false, so the text is not parsed.
    EXPECT_TRUE(DataManager::IsSoundOn());
    store.SetString("RandomSkin", "1");
    EXPECT_FALSE(DataManager::RandomSkin());
}

TEST_F(DataManagerTest, OwnedWeaponsAndSkinsUseTheirFamilyKeys) {
    store.SetInt("Weapon_0", 0);  // weapon 0 is owned whatever the store holds
    EXPECT_TRUE(DataManager::HasWeapon(0));
    DataManager::OwnWeapon(3);
    DataManager::OwnSkin(0);
    EXPECT_EQ(store.GetInt("Weapon_3", -1), 1);
    EXPECT_EQ(store.GetInt("Skin_0", -1), 1);
    EXPECT_TRUE(DataManager::HasWeapon(3));
    EXPECT_TRUE(DataManager::HasSkin(0));
    EXPECT_FALSE(DataManager::HasSkin(3));
    store.SetInt("Skin_4", 2);
    EXPECT_FALSE(DataManager::HasSkin(4));
}

TEST_F(DataManagerTest, VideoCountsAreKeyedByWhatFollowsNumberVideo) {
    DataManager::SetNumberVideo("Bullet2", 4);
    DataManager::SetNumberVideo("Skin2", 1);
    EXPECT_EQ(store.GetInt("NumberVideoBullet2", -1), 4);
    EXPECT_EQ(store.GetInt("NumberVideoSkin2", -1), 1);
    EXPECT_EQ(DataManager::GetNumberVideo("Bullet2"), 4);
}

TEST_F(DataManagerTest, AReleasedStoreIsNoLongerTouched) {
    DataManager::Release(store);
    {
        engine::ScopedLogCapture log;
        DataManager::SetCoin(77);
    }
    EXPECT_FALSE(store.HasKey("Coin"));
    DataManager::Use(store);
    // Still 0 after the store is attached again: the 77 was dropped, not held back for a later
    // write.
    EXPECT_EQ(DataManager::Coin(), 0);
}

}  // namespace
}  // namespace game
