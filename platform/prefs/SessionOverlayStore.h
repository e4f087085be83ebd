// The preferences of a save that can be read but not written (a read-only file, folder or
// disk): reads see the saved values, and this session's changes are kept in memory over
// them, so the game behaves as usual until it quits; nothing reaches the save. Not
// persistent, so the game can tell the player that progress will not be kept.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class SessionOverlayStore final : public PreferenceStore {
public:
    // `saved` is only read from now on.
    explicit SessionOverlayStore(std::unique_ptr<PreferenceStore> saved);

    bool IsPersistent() const override { return false; }

private:
    std::optional<Value> Load(const std::string& key) const override;
    bool Save(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    std::vector<std::string> ListKeys() const override;

    std::optional<Value> LoadSaved(const std::string& key) const;

    const std::unique_ptr<PreferenceStore> saved_;
    mutable std::mutex mutex_;
    // A key's value set this session, or nullopt for a key deleted this session.
    std::map<std::string, std::optional<Value>> changes_;
    bool savedCleared_ = false;  // DeleteAll ran: the saved values no longer show
};

}  // namespace engine
