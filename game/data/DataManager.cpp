#include "game/data/DataManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

engine::PreferenceStore* current = nullptr;

// Stands in before the app has handed its store over (tests, tools, early start-up), so a
// read gives defaults and a write is kept for this process instead of crashing.
engine::PreferenceStore& StandIn() {
    static engine::MemoryPreferenceStore standIn;
    return standIn;
}

std::string Key(std::string_view key) { return std::string(key); }

// A saved setting out of its range (an edited save, an older version's) reads as the nearest
// value inside it; one that is not a number reads as the default.
float ReadInRange(FloatPreference preference, float lowest, float highest) {
    const float value = DataManager::GetFloat(preference);
    if (!std::isfinite(value)) return preference.defaultValue;
    return std::clamp(value, lowest, highest);
}

void WriteInRange(FloatPreference preference, float value, float lowest, float highest) {
    DataManager::SetFloat(preference, std::isfinite(value) ? std::clamp(value, lowest, highest) : preference.defaultValue);
}

constexpr float kControlSizeLowest = 0.75f;
constexpr float kControlSizeHighest = 1.5f;
constexpr float kControlOpacityLowest = 0.3f;

}  // namespace

void DataManager::Use(engine::PreferenceStore& store) { current = &store; }

void DataManager::Release(const engine::PreferenceStore& store) {
    if (current == &store) current = nullptr;
}

engine::PreferenceStore& DataManager::Store() {
    if (current != nullptr) return *current;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Error("DataManager: no preference store handed in; saved data lives in memory only");
    }
    return StandIn();
}

int DataManager::GetInt(IntPreference preference) {
    return Store().GetInt(Key(preference.key), preference.defaultValue);
}

void DataManager::SetInt(IntPreference preference, int value) { Store().SetInt(Key(preference.key), value); }

bool DataManager::GetFlag(FlagPreference preference) {
    return Store().GetInt(Key(preference.key), preference.defaultValue ? 1 : 0) == 1;
}

void DataManager::SetFlag(FlagPreference preference, bool value) { Store().SetInt(Key(preference.key), value ? 1 : 0); }

float DataManager::GetFloat(FloatPreference preference) {
    return Store().GetFloat(Key(preference.key), preference.defaultValue);
}

void DataManager::SetFloat(FloatPreference preference, float value) { Store().SetFloat(Key(preference.key), value); }

std::string DataManager::GetString(StringPreference preference) {
    return Store().GetString(Key(preference.key), std::string(preference.defaultValue));
}

void DataManager::SetString(StringPreference preference, const std::string& value) {
    Store().SetString(Key(preference.key), value);
}

float DataManager::MusicVolume() { return ReadInRange(PreferenceKeys::MusicVolume, 0.0f, 1.0f); }
void DataManager::SetMusicVolume(float value) { WriteInRange(PreferenceKeys::MusicVolume, value, 0.0f, 1.0f); }
float DataManager::EffectsVolume() { return ReadInRange(PreferenceKeys::EffectsVolume, 0.0f, 1.0f); }
void DataManager::SetEffectsVolume(float value) { WriteInRange(PreferenceKeys::EffectsVolume, value, 0.0f, 1.0f); }

float DataManager::ControlSize() {
    return ReadInRange(PreferenceKeys::ControlSize, kControlSizeLowest, kControlSizeHighest);
}
void DataManager::SetControlSize(float value) {
    WriteInRange(PreferenceKeys::ControlSize, value, kControlSizeLowest, kControlSizeHighest);
}
float DataManager::ControlOpacity() { return ReadInRange(PreferenceKeys::ControlOpacity, kControlOpacityLowest, 1.0f); }
void DataManager::SetControlOpacity(float value) {
    WriteInRange(PreferenceKeys::ControlOpacity, value, kControlOpacityLowest, 1.0f);
}

std::string DataManager::KeyBinding(const std::string& action) {
    return Store().GetString(PreferenceKeys::KeyBinding.Key(action), std::string(PreferenceKeys::KeyBinding.defaultValue));
}

void DataManager::SetKeyBinding(const std::string& action, const std::string& keyName) {
    Store().SetString(PreferenceKeys::KeyBinding.Key(action), keyName);
}

bool DataManager::HasWeapon(int id) {
    return id == 0 || Store().GetInt(PreferenceKeys::Weapon.Key(id), PreferenceKeys::Weapon.defaultValue) == 1;
}

void DataManager::OwnWeapon(int id) { Store().SetInt(PreferenceKeys::Weapon.Key(id), 1); }

bool DataManager::HasSkin(int id) {
    return Store().GetInt(PreferenceKeys::Skin.Key(id), PreferenceKeys::Skin.defaultValue) == 1;
}

void DataManager::OwnSkin(int id) { Store().SetInt(PreferenceKeys::Skin.Key(id), 1); }

int DataManager::GetNumberVideo(const std::string& suffix) {
    return Store().GetInt(PreferenceKeys::NumberVideo.Key(suffix), PreferenceKeys::NumberVideo.defaultValue);
}

void DataManager::SetNumberVideo(const std::string& suffix, int value) {
    Store().SetInt(PreferenceKeys::NumberVideo.Key(suffix), value);
}

}  // namespace game
