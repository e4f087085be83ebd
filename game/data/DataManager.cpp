/*
 * Reads and writes saved preferences through one current store, with a memory store standing in
 * when there is none. Every accessor goes through Store(), so a change of store takes effect from
 * the next call. Integers with a range are clamped on the way in and again on the way out, because
 * the store may hold values that were not written here. The volume and control settings add a
 * similar check on top of the plain float accessors, which pass values through as they are. Flags
 * and ownership are kept as the integers 0 and 1.
 */
#include "game/data/DataManager.h"

#include <algorithm>
#include <cmath>

#include "game/data/BoundedCount.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace game {
namespace {

// Not owned: whoever calls Use must call Release before destroying the store, or this pointer
// dangles.
engine::PreferenceStore* current = nullptr;

// Stands in before the app has handed its store over (tests, tools, early start-up), so a
// read gives defaults and a write is kept for this process instead of crashing.
engine::PreferenceStore& StandIn() {
    // One instance serves the whole process, so its values survive a Use and Release in between.
    // Nothing copies them into a store handed over later.
    static engine::MemoryPreferenceStore standIn;
    return standIn;
}

std::string Key(std::string_view key) { return std::string(key); }

// A stored value outside what the game takes comes from a damaged or edited save.
int ReadInRange(const std::string& key, int stored, int min, int max) {
    // With a range of 0 to 99, a stored 120 is returned as 99. The store itself is not corrected,
    // so the error is logged again on each read until a new value is saved.
    const int value = BoundedCount::Clamp(stored, min, max);
    if (value != stored) {
        engine::Log::Error("saved \"", key, "\": ", stored, " is outside ", min, " to ", max, "; using ", value);
    }
    return value;
}

}  // namespace

void DataManager::Use(engine::PreferenceStore& store) { current = &store; }

void DataManager::Release(const engine::PreferenceStore& store) {
    // The comparison matters when stores overlap: if B has replaced A, a late Release(A) must not
    // disconnect B.
    if (current == &store) current = nullptr;
}

engine::PreferenceStore& DataManager::Store() {
    if (current != nullptr) return *current;
    // One message per process is enough, as this runs on every access; a later Release does not
    // bring it back.
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::Error("DataManager: no preference store handed in; saved data lives in memory only");
    }
    return StandIn();
}

int DataManager::GetInt(IntPreference preference) {
    const std::string key = Key(preference.key);
    // The default goes through the range check as well, so it has to lie within the preference's
    // own min and max.
    return ReadInRange(key, Store().GetInt(key, preference.defaultValue), preference.min, preference.max);
}

void DataManager::SetInt(IntPreference preference, int value) {
    // Unlike a read, a write outside the range is brought to the nearer end without a log entry.
    Store().SetInt(Key(preference.key), BoundedCount::Clamp(value, preference.min, preference.max));
}

bool DataManager::GetFlag(FlagPreference preference) {
    // Exactly 1 means true; any other stored number, such as 2 or -1, reads as false even when the
    // default is true.
    return Store().GetInt(Key(preference.key), preference.defaultValue ? 1 : 0) == 1;
}

void DataManager::SetFlag(FlagPreference preference, bool value) { Store().SetInt(Key(preference.key), value ? 1 : 0); }

float DataManager::GetFloat(FloatPreference preference) {
    // No range or finiteness check here; settings that need one wrap this call in Within.
    return Store().GetFloat(Key(preference.key), preference.defaultValue);
}

void DataManager::SetFloat(FloatPreference preference, float value) { Store().SetFloat(Key(preference.key), value); }

namespace {

// A saved setting inside its range; one that is not a number is the default.
float Within(float value, float defaultValue, float low, float high) {
    // Finiteness is tested first because std::clamp would let NaN through. Infinity also gives the
    // default, not the nearer end. For the control size, a stored 2.0 reads as 1.5 and a NaN as
    // the default.
    return std::isfinite(value) ? std::clamp(value, low, high) : defaultValue;
}

}  // namespace

float DataManager::ControlSize() {
    return Within(GetFloat(PreferenceKeys::ControlSize), PreferenceKeys::ControlSize.defaultValue, kControlSizeMin,
                  kControlSizeMax);
}

void DataManager::SetControlSize(float value) {
    // Checked on writing too, so a NaN from the caller is saved as the default.
    SetFloat(PreferenceKeys::ControlSize,
             Within(value, PreferenceKeys::ControlSize.defaultValue, kControlSizeMin, kControlSizeMax));
}

float DataManager::ControlOpacity() {
    return Within(GetFloat(PreferenceKeys::ControlOpacity), PreferenceKeys::ControlOpacity.defaultValue,
                  kControlOpacityMin, kControlOpacityMax);
}

void DataManager::SetControlOpacity(float value) {
    SetFloat(PreferenceKeys::ControlOpacity,
             Within(value, PreferenceKeys::ControlOpacity.defaultValue, kControlOpacityMin, kControlOpacityMax));
}

std::string DataManager::GetString(StringPreference preference) {
    return Store().GetString(Key(preference.key), std::string(preference.defaultValue));
}

void DataManager::SetString(StringPreference preference, const std::string& value) {
    Store().SetString(Key(preference.key), value);
}

float DataManager::MusicVolume() {
    return Within(GetFloat(PreferenceKeys::MusicVolume), PreferenceKeys::MusicVolume.defaultValue, 0.0f, 1.0f);
}

void DataManager::SetMusicVolume(float value) {
    SetFloat(PreferenceKeys::MusicVolume, Within(value, PreferenceKeys::MusicVolume.defaultValue, 0.0f, 1.0f));
}

float DataManager::EffectsVolume() {
    return Within(GetFloat(PreferenceKeys::EffectsVolume), PreferenceKeys::EffectsVolume.defaultValue, 0.0f, 1.0f);
}

void DataManager::SetEffectsVolume(float value) {
    SetFloat(PreferenceKeys::EffectsVolume, Within(value, PreferenceKeys::EffectsVolume.defaultValue, 0.0f, 1.0f));
}

std::string DataManager::KeyBinding(const std::string& action) {
    // The key is built from the action's name, so renaming an action loses the player's saved
    // binding for it.
    return Store().GetString(PreferenceKeys::KeyBinding.Key(action), std::string(PreferenceKeys::KeyBinding.defaultValue));
}

void DataManager::SetKeyBinding(const std::string& action, const std::string& keyName) {
    Store().SetString(PreferenceKeys::KeyBinding.Key(action), keyName);
}

bool DataManager::HasWeapon(int id) {
    // The test for 0 comes first, so the starting weapon never reaches the store.
    return id == 0 || Store().GetInt(PreferenceKeys::Weapon.Key(id), PreferenceKeys::Weapon.defaultValue) == 1;
}

void DataManager::OwnWeapon(int id) { Store().SetInt(PreferenceKeys::Weapon.Key(id), 1); }

bool DataManager::HasSkin(int id) {
    // No skin is owned by its id alone, unlike weapon 0: each one needs a stored 1 or a default of
    // 1.
    return Store().GetInt(PreferenceKeys::Skin.Key(id), PreferenceKeys::Skin.defaultValue) == 1;
}

void DataManager::OwnSkin(int id) { Store().SetInt(PreferenceKeys::Skin.Key(id), 1); }

int DataManager::GetNumberVideo(const std::string& suffix) {
    constexpr IntPreferenceFamily family = PreferenceKeys::NumberVideo;
    // Built once, since both the lookup and the log message in ReadInRange use it.
    const std::string key = family.Key(suffix);
    return ReadInRange(key, Store().GetInt(key, family.defaultValue), family.min, family.max);
}

void DataManager::SetNumberVideo(const std::string& suffix, int value) {
    constexpr IntPreferenceFamily family = PreferenceKeys::NumberVideo;
    // The same family limits as in GetNumberVideo, so a count saved here reads back without a
    // range error.
    Store().SetInt(family.Key(suffix), BoundedCount::Clamp(value, family.min, family.max));
}

}  // namespace game
