// Typed key-value storage for the player's preferences (volume, controls, progress flags).
//
// A key holds one value of one type: an int, a float or a string. Setting a key with another
// type replaces the old value. Reads never write: a missing key, or a key holding another
// type, gives back the caller's default and leaves the store as it was.
//
// The public calls are fixed here once; implementations only move whole values in and out,
// so every store behaves the same way on type mismatches and defaults.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class PreferenceType { None, Int, Float, String };

// "int", "float", "string", or "none" for a key that is not there. The console command that
// lists saved preferences prints these.
std::string_view PreferenceTypeName(PreferenceType type);

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // Each returns false when the value could not be saved; the store has already logged why,
    // naming the key. Callers may ignore the result: the game keeps running either way.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    PreferenceType TypeOf(const std::string& key) const;
    // Every key, sorted byte-wise.
    std::vector<std::string> Keys() const;

    // Deleting a key that is not there succeeds.
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // False for a store that forgets everything when the game quits: the one used in tests,
    // and the fallback when the data folder cannot hold a preference file. The settings
    // screen uses this to warn that changes will not be kept.
    virtual bool IsPersistent() const = 0;

protected:
    PreferenceStore() = default;

private:
    virtual std::optional<Value> Load(const std::string& key) const = 0;
    virtual bool Save(const std::string& key, const Value& value) = 0;
    virtual bool Erase(const std::string& key) = 0;
    virtual bool EraseAll() = 0;
    virtual std::vector<std::string> ListKeys() const = 0;

    template <typename T>
    T GetAs(const std::string& key, const T& defaultValue) const;
};

}  // namespace engine
