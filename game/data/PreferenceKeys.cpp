/*
 * Turns the typed key constants into uniform text rows of key, stored type and default. Overload
 * resolution on the constant's struct picks the matching converter, so the list itself names no
 * types. The rows are built once, and every caller shares the same vector.
 */
#include "game/data/PreferenceKeys.h"

#include <sstream>

namespace game {
namespace {

using engine::PreferenceType;

// The range is not carried into the row: Coin gives "Coin", Int, "0", without its maximum of
// 99999.
PreferenceKeyInfo Info(IntPreference key) {
    return {std::string(key.key), PreferenceType::Int, std::to_string(key.defaultValue)};
}

// Flags are stored as integers, so the row says Int and Sound, true by default, shows "1".
PreferenceKeyInfo Info(FlagPreference key) {
    return {std::string(key.key), PreferenceType::Int, key.defaultValue ? "1" : "0"};
}

// A stream drops trailing zeros, so 30.0f shows as "30", where std::to_string would give
// "30.000000".
PreferenceKeyInfo Info(FloatPreference key) {
    std::ostringstream text;
    text << key.defaultValue;
    return {std::string(key.key), PreferenceType::Float, text.str()};
}

PreferenceKeyInfo Info(StringPreference key) {
    return {std::string(key.key), PreferenceType::String, std::string(key.defaultValue)};
}

// One row stands for the whole family, whatever ids are stored: "Weapon_" shows as "Weapon_*".
PreferenceKeyInfo Info(IntPreferenceFamily family) {
    return {std::string(family.prefix) + "*", PreferenceType::Int, std::to_string(family.defaultValue)};
}

PreferenceKeyInfo Info(StringPreferenceFamily family) {
    return {std::string(family.prefix) + "*", PreferenceType::String, std::string(family.defaultValue)};
}

}  // namespace

const std::vector<PreferenceKeyInfo>& PreferenceKeys::All() {
    using K = PreferenceKeys;
    // Filled on the first call and kept until exit, so the returned reference stays valid. A key
    // added to the header shows up only once it is also entered here.
    static const std::vector<PreferenceKeyInfo> all = {
        Info(K::Coin),
        Info(K::Life),
        Info(K::World),
        Info(K::PlayerState),
        Info(K::Mushroom),
        Info(K::NumberBullet),
        Info(K::Sound),
        Info(K::ListWorldUnlock),
        Info(K::Weapon),
        Info(K::CurrentWeapon),
        Info(K::Skin),
        Info(K::CurrentSkin),
        Info(K::RandomSkin),
        Info(K::NumberVideo),
        Info(K::ReviveConfig),
        Info(K::ShowRate),
        Info(K::NumberWin),
        Info(K::IndexRate),
        Info(K::TimeShowAds),
        Info(K::TimeLocalNoti),
        Info(K::BoostAfterRevive),
        Info(K::PercentBoostRevive),
        Info(K::TypeShowRate),
        Info(K::NumberPlay),
        Info(K::TypeShowInter),
        Info(K::NumberShowAppOpen),
        Info(K::FreeCoinConfirm),
        Info(K::ClassicJump),
        Info(K::hasPlayGame),
        Info(K::LastTimeClaimed),
        Info(K::IndexDailyGift),
        Info(K::UpdateVersion),
        Info(K::ShowDailyIngame),
        Info(K::Cheat_World),
        Info(K::MusicVolume),
        Info(K::EffectsVolume),
        Info(K::ControlSize),
        Info(K::ControlOpacity),
        Info(K::ScreenShake),
        Info(K::Flashes),
        Info(K::KeyBinding),
    };
    return all;
}

}  // namespace game
