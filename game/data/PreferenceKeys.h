// Every key the game keeps in the preference store, with its type and the value a read
// gives when the key is absent. Other code names keys only through these constants.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace game {

struct IntPreference {
    std::string_view key;
    int defaultValue;
    // The values the game takes. DataManager reads a stored value outside as the nearer end
    // (and logs it) and keeps every value it writes inside, so no count can overflow.
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

// An int key where exactly 1 means true; written as 1 or 0.
struct FlagPreference {
    std::string_view key;
    bool defaultValue;
};

struct FloatPreference {
    std::string_view key;
    float defaultValue;
};

struct StringPreference {
    std::string_view key;
    std::string_view defaultValue;
};

// A family of int keys: the prefix followed by an id or suffix ("Weapon_" + "3").
struct IntPreferenceFamily {
    std::string_view prefix;
    int defaultValue;
    int min = std::numeric_limits<int>::min();  // as for IntPreference
    int max = std::numeric_limits<int>::max();

    std::string Key(std::string_view suffix) const { return std::string(prefix) + std::string(suffix); }
    std::string Key(int id) const { return Key(std::to_string(id)); }
};

// A family of string keys: the prefix followed by a name ("Key_" + "Jump").
struct StringPreferenceFamily {
    std::string_view prefix;
    std::string_view defaultValue;
    std::string Key(std::string_view suffix) const { return std::string(prefix) + std::string(suffix); }
};

// One line of the key list, for the console command that shows saved preferences.
struct PreferenceKeyInfo {
    std::string key;  // a family shows as its prefix followed by "*"
    engine::PreferenceType type;
    std::string defaultText;
};

class PreferenceKeys final {
public:
    PreferenceKeys() = delete;

    // The ranges of the counts the player sees: five digits of coins on the HUD, two digits
    // of lives and of each stored boost item.
    static constexpr int kMaxCoins = 99999;
    static constexpr int kMaxLives = 99;
    static constexpr int kMaxItems = 99;

    // The run, saved by GameData at fixed points of an attempt.
    static constexpr IntPreference Coin{"Coin", 0, 0, kMaxCoins};
    static constexpr IntPreference Life{"Life", 5, 0, kMaxLives};
    static constexpr StringPreference World{"World", "1_1"};
    static constexpr IntPreference PlayerState{"PlayerState", 0};

    // Stored boosts, sound, progress and the shop.
    static constexpr IntPreference Mushroom{"Mushroom", 0, 0, kMaxItems};
    static constexpr IntPreference NumberBullet{"NumberBullet", 0, 0, kMaxItems};
    static constexpr FlagPreference Sound{"Sound", true};
    static constexpr StringPreference ListWorldUnlock{"ListWorldUnlock", "1_1"};
    static constexpr IntPreferenceFamily Weapon{"Weapon_", 0};
    static constexpr IntPreference CurrentWeapon{"CurrentWeapon", 0};
    static constexpr IntPreferenceFamily Skin{"Skin_", 0};
    static constexpr IntPreference CurrentSkin{"CurrentSkin", 0};
    static constexpr FlagPreference RandomSkin{"RandomSkin", false};
    // Followed by "Bullet" + weapon id or "Skin" + skin id.
    // Videos towards an unlock: a few are asked for, so a thousand is already damage.
    static constexpr IntPreferenceFamily NumberVideo{"NumberVideo", 0, 0, 999};

    // Settings the remote configuration overwrites.
    static constexpr StringPreference ReviveConfig{"ReviveConfig", "1:1"};
    static constexpr FlagPreference ShowRate{"ShowRate", true};
    static constexpr IntPreference NumberWin{"NumberWin", 0, 0, 999999};
    static constexpr StringPreference IndexRate{"IndexRate", "3:6:9:12:15:18"};
    static constexpr FloatPreference TimeShowAds{"TimeShowAds", 30.0f};
    static constexpr StringPreference TimeLocalNoti{"TimeLocalNoti", "3:6:12:24:36:72:120"};
    static constexpr IntPreference BoostAfterRevive{"BoostAfterRevive", 0};
    static constexpr FloatPreference PercentBoostRevive{"PercentBoostRevive", 0.5f};
    static constexpr IntPreference TypeShowRate{"TypeShowRate", 0};
    static constexpr IntPreference NumberPlay{"NumberPlay", 0, 0};
    static constexpr IntPreference TypeShowInter{"TypeShowInter", 0};
    static constexpr IntPreference NumberShowAppOpen{"NumberShowAppOpen", 3};
    static constexpr StringPreference FreeCoinConfirm{"FreeCoinConfirm", "Watch a video to get up to 150 coins"};

    // Player settings. 1: the jump of fixed height with no ledge grace or buffer; 0 (the
    // default): forgiving jumps.
    static constexpr FlagPreference ClassicJump{"ClassicJump", false};

    // Read and written straight through the store by the screens that own them.
    static constexpr FlagPreference hasPlayGame{"hasPlayGame", false};
    static constexpr StringPreference LastTimeClaimed{"LastTimeClaimed", ""};
    // One gift a day: 99999 days is far beyond any real player.
    static constexpr IntPreference IndexDailyGift{"IndexDailyGift", 0, 0, 99999};
    static constexpr IntPreference UpdateVersion{"UpdateVersion", 0};
    static constexpr FlagPreference ShowDailyIngame{"ShowDailyIngame", false};
    static constexpr StringPreference Cheat_World{"Cheat_World", "1_1"};

    // The player's screen settings: the on-screen controls' scale (0.75 to 1.5) and opacity
    // (0.3 to 1), and whether the screen may shake and flash.
    static constexpr FloatPreference ControlSize{"ControlSize", 1.0f};
    static constexpr FloatPreference ControlOpacity{"ControlOpacity", 1.0f};
    static constexpr FlagPreference ScreenShake{"ScreenShake", true};
    static constexpr FlagPreference Flashes{"Flashes", true};
    // The player's sound settings, 0 to 1 of the full volume.
    static constexpr FloatPreference MusicVolume{"MusicVolume", 1.0f};
    static constexpr FloatPreference EffectsVolume{"EffectsVolume", 1.0f};
    // Followed by an action of the keyboard ("Left", "Right", "Jump", "Fire", "Pipe"): the
    // name of the key that does it; empty for the key it has out of the box.
    static constexpr StringPreferenceFamily KeyBinding{"Key_", ""};

    // Every key above, in this order.
    static const std::vector<PreferenceKeyInfo>& All();
};

}  // namespace game
