// A preference store that makes every change last in the browser before it answers: it
// passes each call to the store inside (the SQLite file in the data folder) and, once that
// store has written, waits for the browser to keep the folder. Only in the browser build.
#pragma once

#include <memory>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class PersistingPreferenceStore final : public PreferenceStore {
public:
    explicit PersistingPreferenceStore(std::unique_ptr<PreferenceStore> inner);

    bool IsPersistent() const override;

private:
    std::optional<Value> Load(const std::string& key) const override;
    bool Save(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    std::vector<std::string> ListKeys() const override;

    std::unique_ptr<PreferenceStore> inner_;
};

}  // namespace engine
