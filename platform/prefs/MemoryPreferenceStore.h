// A preference store that lives only in memory: for tests, and as the fallback when no
// preference file can be used, so the game still runs (it just forgets on quit).
#pragma once

#include <map>
#include <mutex>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

    bool IsPersistent() const override { return false; }

private:
    std::optional<Value> Load(const std::string& key) const override;
    bool Save(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    std::vector<std::string> ListKeys() const override;

    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
