/*
 * Holds preferences in a map that one mutex guards, and copies values and keys out under the lock,
 * so callers never hold references into the map. No operation here reports a failed save or
 * delete.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {

std::optional<PreferenceStore::Value> MemoryPreferenceStore::Load(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemoryPreferenceStore::Save(const std::string& key, const Value& value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, value);
    return true;
}

bool MemoryPreferenceStore::Erase(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Erasing a missing key does nothing and still counts as success.
    values_.erase(key);
    return true;
}

bool MemoryPreferenceStore::EraseAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return true;
}

std::vector<std::string> MemoryPreferenceStore::ListKeys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // The map iterates in byte-wise key order, which Keys promises, so no sort is needed.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
