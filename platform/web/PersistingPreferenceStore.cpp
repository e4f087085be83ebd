/*
 * Wraps another preference store so that a successful change is followed by a browser sync. Reads
 * go straight to the inner store, while Save, Erase and EraseAll call BrowserStorage::Persist only
 * after the inner store reports success.
 */
#include "platform/web/PersistingPreferenceStore.h"

#include "platform/web/BrowserStorage.h"

namespace engine {

PersistingPreferenceStore::PersistingPreferenceStore(std::unique_ptr<PreferenceStore> inner)
    : inner_(std::move(inner)) {}

// Both layers must last: a persistent inner store in a folder held only in memory is lost with the
// page.
bool PersistingPreferenceStore::IsPersistent() const { return inner_->IsPersistent() && BrowserStorage::mounted(); }

std::optional<PreferenceStore::Value> PersistingPreferenceStore::Load(const std::string& key) const {
    // The stored type picks the getter, so a value comes back as the type it was saved with; an
    // absent key gives nullopt.
    switch (inner_->TypeOf(key)) {
        case PreferenceType::Int: return Value{inner_->GetInt(key)};
        case PreferenceType::Float: return Value{inner_->GetFloat(key)};
        case PreferenceType::String: return Value{inner_->GetString(key)};
        case PreferenceType::None: break;
    }
    return std::nullopt;
}

// A change the inner store refused is not kept anywhere, so there is nothing to wait for.
bool PersistingPreferenceStore::Save(const std::string& key, const Value& value) {
    const bool saved = std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) return inner_->SetInt(key, typed);
            else if constexpr (std::is_same_v<T, float>) return inner_->SetFloat(key, typed);
            else return inner_->SetString(key, typed);
        },
        value);
    // False can also mean that the inner store took the value but the browser did not keep it; the
    // inner change is not rolled back.
    return saved && BrowserStorage::Persist();
}

bool PersistingPreferenceStore::Erase(const std::string& key) { return inner_->DeleteKey(key) && BrowserStorage::Persist(); }

bool PersistingPreferenceStore::EraseAll() { return inner_->DeleteAll() && BrowserStorage::Persist(); }

std::vector<std::string> PersistingPreferenceStore::ListKeys() const { return inner_->Keys(); }

}  // namespace engine
