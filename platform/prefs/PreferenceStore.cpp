/*
 * Puts the typed public calls on top of five private operations that each store supplies. Setters
 * wrap the value in a variant, whose active alternative records the type; getters load the variant
 * and check that alternative. Type and default rules therefore live here and not in the stores.
 */
#include "platform/prefs/PreferenceStore.h"

namespace engine {

std::string_view PreferenceTypeName(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int: return "int";
        case PreferenceType::Float: return "float";
        case PreferenceType::String: return "string";
        case PreferenceType::None: break;
    }
    return "none";
}

// Defined here and not in the header because only the three getters below use it. After SetInt of
// 1, GetFloat with default 0.5 returns 0.5, not 1.0.
template <typename T>
T PreferenceStore::GetAs(const std::string& key, const T& defaultValue) const {
    const std::optional<Value> value = Load(key);
    if (!value) return defaultValue;
    // A key stored with another type reads as absent: no conversion between int and float,
    // so a renamed or retyped setting falls back to its default instead of a surprise value.
    if (const T* typed = std::get_if<T>(&*value)) return *typed;
    return defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return GetAs<int>(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return GetAs<float>(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return GetAs<std::string>(key, defaultValue);
}

bool PreferenceStore::SetInt(const std::string& key, int value) { return Save(key, Value(value)); }

bool PreferenceStore::SetFloat(const std::string& key, float value) { return Save(key, Value(value)); }

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    return Save(key, Value(value));
}

// Loads the whole value to find out, so a key whose value the store cannot load counts as absent.
bool PreferenceStore::HasKey(const std::string& key) const { return TypeOf(key) != PreferenceType::None; }

PreferenceType PreferenceStore::TypeOf(const std::string& key) const {
    const std::optional<Value> value = Load(key);
    if (!value) return PreferenceType::None;
    if (std::holds_alternative<int>(*value)) return PreferenceType::Int;
    if (std::holds_alternative<float>(*value)) return PreferenceType::Float;
    // The variant has three alternatives, so what is neither int nor float is a string; a new
    // alternative needs its own test above.
    return PreferenceType::String;
}

std::vector<std::string> PreferenceStore::Keys() const { return ListKeys(); }

bool PreferenceStore::DeleteKey(const std::string& key) { return Erase(key); }

bool PreferenceStore::DeleteAll() { return EraseAll(); }

}  // namespace engine
