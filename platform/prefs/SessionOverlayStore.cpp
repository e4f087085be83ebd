/*
 * Layers this session's changes over a saved store that is never written. A lookup tries the
 * changes first, then the saved values unless everything was deleted, and the key listing follows
 * the same precedence. One mutex guards the changes and the cleared flag together.
 */
#include "platform/prefs/SessionOverlayStore.h"

#include <algorithm>

namespace engine {

SessionOverlayStore::SessionOverlayStore(std::unique_ptr<PreferenceStore> saved) : saved_(std::move(saved)) {}

std::optional<PreferenceStore::Value> SessionOverlayStore::LoadSaved(const std::string& key) const {
    // The type is asked first because a getter returns its default for a missing key, which would
    // look like a saved value.
    switch (saved_->TypeOf(key)) {
        case PreferenceType::Int: return Value(saved_->GetInt(key));
        case PreferenceType::Float: return Value(saved_->GetFloat(key));
        case PreferenceType::String: return Value(saved_->GetString(key));
        case PreferenceType::None: break;
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> SessionOverlayStore::Load(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (const auto changed = changes_.find(key); changed != changes_.end()) return changed->second;
    if (savedCleared_) return std::nullopt;
    return LoadSaved(key);
}

bool SessionOverlayStore::Save(const std::string& key, const Value& value) {
    std::lock_guard lock(mutex_);
    changes_.insert_or_assign(key, value);
    return true;
}

bool SessionOverlayStore::Erase(const std::string& key) {
    std::lock_guard lock(mutex_);
    // A marker is stored instead of removing the entry, or the saved value would show through
    // again.
    changes_.insert_or_assign(key, std::nullopt);
    return true;
}

bool SessionOverlayStore::EraseAll() {
    std::lock_guard lock(mutex_);
    changes_.clear();
    // This flag hides every saved key, so the single deletion markers can go too. Keys set
    // afterwards still show, as changes are looked up first.
    savedCleared_ = true;
    return true;
}

std::vector<std::string> SessionOverlayStore::ListKeys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    if (!savedCleared_) {
        for (std::string& key : saved_->Keys()) {
            // Changed keys are left to the next loop, which adds those with a value once and omits
            // deleted ones.
            if (!changes_.contains(key)) keys.push_back(std::move(key));
        }
    }
    for (const auto& [key, value] : changes_) {
        if (value) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
