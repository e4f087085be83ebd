// The key list: every saved key once, with the type and default the game relies on.
#include "game/data/PreferenceKeys.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace game {
namespace {

using engine::PreferenceType;

// Compares the game's key list with a table written out by hand, then checks how a family's prefix
// and id are joined. The first test walks the real list and looks up each entry, so a new, renamed
// or retyped key fails until the table is changed too. That makes a change to the save format a
// deliberate step, since existing saves depend on these names, types and defaults.
TEST(PreferenceKeys, ListsEveryKeyOnceWithItsTypeAndDefault) {
    struct Expected {
        PreferenceType type;
        const char* defaultText;
    };
    // Defaults are given as text whatever the type, such as "0.5" for a float. A name ending in *
    // is a family: "Weapon_*" covers Weapon_0, Weapon_3 and so on in one entry.
    const std::map<std::string, Expected> expected = {
        {"Coin", {PreferenceType::Int, "0"}},
        {"Life", {PreferenceType::Int, "5"}},
        {"World", {PreferenceType::String, "1_1"}},
        {"PlayerState", {PreferenceType::Int, "0"}},
        {"Mushroom", {PreferenceType::Int, "0"}},
        {"NumberBullet", {PreferenceType::Int, "0"}},
        {"Sound", {PreferenceType::Int, "1"}},
        {"ListWorldUnlock", {PreferenceType::String, "1_1"}},
        {"Weapon_*", {PreferenceType::Int, "0"}},
        {"CurrentWeapon", {PreferenceType::Int, "0"}},
        {"Skin_*", {PreferenceType::Int, "0"}},
        {"CurrentSkin", {PreferenceType::Int, "0"}},
        {"RandomSkin", {PreferenceType::Int, "0"}},
        {"NumberVideo*", {PreferenceType::Int, "0"}},
        {"ReviveConfig", {PreferenceType::String, "1:1"}},
        {"ShowRate", {PreferenceType::Int, "1"}},
        {"NumberWin", {PreferenceType::Int, "0"}},
        {"IndexRate", {PreferenceType::String, "3:6:9:12:15:18"}},
        {"TimeShowAds", {PreferenceType::Float, "30"}},
        {"TimeLocalNoti", {PreferenceType::String, "3:6:12:24:36:72:120"}},
        {"BoostAfterRevive", {PreferenceType::Int, "0"}},
        {"PercentBoostRevive", {PreferenceType::Float, "0.5"}},
        {"TypeShowRate", {PreferenceType::Int, "0"}},
        {"NumberPlay", {PreferenceType::Int, "0"}},
        {"TypeShowInter", {PreferenceType::Int, "0"}},
        {"NumberShowAppOpen", {PreferenceType::Int, "3"}},
        {"FreeCoinConfirm", {PreferenceType::String, "Watch a video to get up to 150 coins"}},
        {"ClassicJump", {PreferenceType::Int, "0"}},
        {"hasPlayGame", {PreferenceType::Int, "0"}},
        {"LastTimeClaimed", {PreferenceType::String, ""}},
        {"IndexDailyGift", {PreferenceType::Int, "0"}},
        {"UpdateVersion", {PreferenceType::Int, "0"}},
        {"ShowDailyIngame", {PreferenceType::Int, "0"}},
        {"Cheat_World", {PreferenceType::String, "1_1"}},
        {"MusicVolume", {PreferenceType::Float, "1"}},
        {"EffectsVolume", {PreferenceType::Float, "1"}},
        {"ControlSize", {PreferenceType::Float, "1"}},
        {"ControlOpacity", {PreferenceType::Float, "1"}},
        {"ScreenShake", {PreferenceType::Int, "1"}},
        {"Flashes", {PreferenceType::Int, "1"}},
        {"Key_*", {PreferenceType::String, ""}},
    };
    std::set<std::string> seen;
    for (const PreferenceKeyInfo& info : PreferenceKeys::All()) {
        // insert reports false in `second` when the name is already in the set, which is how a
        // repeated key shows up.
        EXPECT_TRUE(seen.insert(info.key).second) << "listed twice: " << info.key;
        const auto found = expected.find(info.key);
        // Must stop the test here, because the next lines dereference `found`.
        ASSERT_NE(found, expected.end()) << "unexpected key " << info.key;
        EXPECT_EQ(info.type, found->second.type) << info.key;
        EXPECT_EQ(info.defaultText, found->second.defaultText) << info.key;
    }
    // The loop only catches names the table lacks. Equal sizes then show the reverse, that no
    // expected key is missing from the list.
    EXPECT_EQ(seen.size(), expected.size());
}

TEST(PreferenceKeys, FamiliesPutTheIdAfterThePrefix) {
    EXPECT_EQ(PreferenceKeys::Weapon.Key(3), "Weapon_3");
    EXPECT_EQ(PreferenceKeys::Skin.Key(12), "Skin_12");
    // Weapons and skins take a number, video counts a text, and this prefix has no underscore
    // before the id.
    EXPECT_EQ(PreferenceKeys::NumberVideo.Key("Bullet3"), "NumberVideoBullet3");
}

}  // namespace
}  // namespace game
