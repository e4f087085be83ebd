// Typed accessors of the saved preferences, one per key or key family. It keeps no values:
// every read goes to the store (absent keys give their default and are not created) and
// every write goes straight to it. The app hands in its store once with Use; until then,
// or after the store is released, a memory store stands in so nothing can crash.
#pragma once

#include <string>

#include "game/data/PreferenceKeys.h"
#include "platform/prefs/PreferenceStore.h"

namespace game {

class DataManager final {
public:
    DataManager() = delete;

    // The store every accessor works on, from now on. The caller keeps it alive until it
    // calls Release with it (or the process ends).
    static void Use(engine::PreferenceStore& store);
    // Stops using `store` if it is the current one; the stand-in memory store takes over.
    static void Release(const engine::PreferenceStore& store);
    // For the keys that their screens read and write directly ("hasPlayGame", ...).
    static engine::PreferenceStore& Store();

    static int GetInt(IntPreference preference);
    static void SetInt(IntPreference preference, int value);
    static bool GetFlag(FlagPreference preference);
    static void SetFlag(FlagPreference preference, bool value);
    static float GetFloat(FloatPreference preference);
    static void SetFloat(FloatPreference preference, float value);
    static std::string GetString(StringPreference preference);
    static void SetString(StringPreference preference, const std::string& value);

    static bool IsSoundOn() { return GetFlag(PreferenceKeys::Sound); }
    static void SetIsSoundOn(bool value) { SetFlag(PreferenceKeys::Sound, value); }
    static int Coin() { return GetInt(PreferenceKeys::Coin); }
    static void SetCoin(int value) { SetInt(PreferenceKeys::Coin, value); }
    static int Life() { return GetInt(PreferenceKeys::Life); }
    static void SetLife(int value) { SetInt(PreferenceKeys::Life, value); }
    static int NumberMushroom() { return GetInt(PreferenceKeys::Mushroom); }
    static void SetNumberMushroom(int value) { SetInt(PreferenceKeys::Mushroom, value); }
    static int NumberBullet() { return GetInt(PreferenceKeys::NumberBullet); }
    static void SetNumberBullet(int value) { SetInt(PreferenceKeys::NumberBullet, value); }
    static std::string World() { return GetString(PreferenceKeys::World); }
    static void SetWorld(const std::string& value) { SetString(PreferenceKeys::World, value); }
    // The stored number; GameData turns it into a power state.
    static int PlayerState() { return GetInt(PreferenceKeys::PlayerState); }
    static void SetPlayerState(int value) { SetInt(PreferenceKeys::PlayerState, value); }
    static int CurrentWeapon() { return GetInt(PreferenceKeys::CurrentWeapon); }
    static void SetCurrentWeapon(int value) { SetInt(PreferenceKeys::CurrentWeapon, value); }
    static bool RandomSkin() { return GetFlag(PreferenceKeys::RandomSkin); }
    static void SetRandomSkin(bool value) { SetFlag(PreferenceKeys::RandomSkin, value); }
    static int CurrentSkin() { return GetInt(PreferenceKeys::CurrentSkin); }
    static void SetCurrentSkin(int value) { SetInt(PreferenceKeys::CurrentSkin, value); }
    static std::string ReviveConfig() { return GetString(PreferenceKeys::ReviveConfig); }
    static void SetReviveConfig(const std::string& value) { SetString(PreferenceKeys::ReviveConfig, value); }
    static bool ShowRate() { return GetFlag(PreferenceKeys::ShowRate); }
    static void SetShowRate(bool value) { SetFlag(PreferenceKeys::ShowRate, value); }
    static int NumberWin() { return GetInt(PreferenceKeys::NumberWin); }
    static void SetNumberWin(int value) { SetInt(PreferenceKeys::NumberWin, value); }
    static std::string RateIndex() { return GetString(PreferenceKeys::IndexRate); }
    static void SetRateIndex(const std::string& value) { SetString(PreferenceKeys::IndexRate, value); }
    static float TimeShowAds() { return GetFloat(PreferenceKeys::TimeShowAds); }
    static void SetTimeShowAds(float value) { SetFloat(PreferenceKeys::TimeShowAds, value); }
    static std::string TimeLocalNoti() { return GetString(PreferenceKeys::TimeLocalNoti); }
    static void SetTimeLocalNoti(const std::string& value) { SetString(PreferenceKeys::TimeLocalNoti, value); }
    static int TypeBoostAfterRevive() { return GetInt(PreferenceKeys::BoostAfterRevive); }
    static void SetTypeBoostAfterRevive(int value) { SetInt(PreferenceKeys::BoostAfterRevive, value); }
    static float PercentBoostRevive() { return GetFloat(PreferenceKeys::PercentBoostRevive); }
    static void SetPercentBoostRevive(float value) { SetFloat(PreferenceKeys::PercentBoostRevive, value); }
    static std::string ListWorldUnlock() { return GetString(PreferenceKeys::ListWorldUnlock); }
    static void SetListWorldUnlock(const std::string& value) { SetString(PreferenceKeys::ListWorldUnlock, value); }
    static int TypeShowRate() { return GetInt(PreferenceKeys::TypeShowRate); }
    static void SetTypeShowRate(int value) { SetInt(PreferenceKeys::TypeShowRate, value); }
    static int NumberPlay() { return GetInt(PreferenceKeys::NumberPlay); }
    static void SetNumberPlay(int value) { SetInt(PreferenceKeys::NumberPlay, value); }
    static int TypeShowInter() { return GetInt(PreferenceKeys::TypeShowInter); }
    static void SetTypeShowInter(int value) { SetInt(PreferenceKeys::TypeShowInter, value); }
    static int NumberShowAppOpen() { return GetInt(PreferenceKeys::NumberShowAppOpen); }
    static void SetNumberShowAppOpen(int value) { SetInt(PreferenceKeys::NumberShowAppOpen, value); }
    static bool ClassicJump() { return GetFlag(PreferenceKeys::ClassicJump); }
    static void SetClassicJump(bool value) { SetFlag(PreferenceKeys::ClassicJump, value); }
    static std::string FreeCoinConfirm() { return GetString(PreferenceKeys::FreeCoinConfirm); }
    static void SetFreeCoinConfirm(const std::string& value) { SetString(PreferenceKeys::FreeCoinConfirm, value); }

    // The on-screen controls' scale and opacity, kept inside their ranges whatever the store
    // holds (a value that is not a number reads as the default).
    static constexpr float kControlSizeMin = 0.75f;
    static constexpr float kControlSizeMax = 1.5f;
    static constexpr float kControlOpacityMin = 0.3f;
    static constexpr float kControlOpacityMax = 1.0f;
    // The music's and the effects' volume, 0 to 1, kept inside that range whatever the store holds.
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static float EffectsVolume();
    static void SetEffectsVolume(float value);
    static float ControlSize();
    static void SetControlSize(float value);
    static float ControlOpacity();
    static void SetControlOpacity(float value);
    static bool ScreenShake() { return GetFlag(PreferenceKeys::ScreenShake); }
    static void SetScreenShake(bool value) { SetFlag(PreferenceKeys::ScreenShake, value); }
    static bool Flashes() { return GetFlag(PreferenceKeys::Flashes); }
    static void SetFlashes(bool value) { SetFlag(PreferenceKeys::Flashes, value); }
    // The key name bound to a keyboard action, or empty for its own key.
    static std::string KeyBinding(const std::string& action);
    static void SetKeyBinding(const std::string& action, const std::string& keyName);

    // Weapon 0 is the starting weapon and is owned whatever the store holds.
    static bool HasWeapon(int id);
    static void OwnWeapon(int id);
    static bool HasSkin(int id);
    static void OwnSkin(int id);

    // `suffix` is what follows "NumberVideo": "Bullet" + weapon id or "Skin" + skin id.
    static int GetNumberVideo(const std::string& suffix);
    static void SetNumberVideo(const std::string& suffix, int value);
};

}  // namespace game
