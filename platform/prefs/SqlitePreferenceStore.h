// Preferences kept in one SQLite file (preferences.sqlite3 in the data folder).
//
// Every Set and Delete is its own committed transaction: once the call returns, the change is
// on disk and survives the game being killed or the machine losing power; a write cut short
// by a crash leaves the file as it was before that write.
//
// Opening never fails and never throws. A file that is damaged (not a database, failing the
// integrity check, a foreign schema, a folder in its place) is renamed to
// "<name>.damaged-<UTC time>" (with its -wal/-shm companions), kept for inspection, and a
// fresh file replaces it. A file the system will not let this account write (a read-only
// file, folder or disk) is not damaged: it is left in place and read as it is, changes last
// for the session only (IsPersistent() == false), and the log says once that progress will
// not be kept. When no file can be used at all, Open logs why and hands back an in-memory
// store (IsPersistent() == false), so the game runs with default preferences.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/PreferenceStore.h"

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    struct Options {
        // How long a call waits for another process (a second copy of the game, a backup
        // tool) to release the file before giving up and logging the failure.
        int busyTimeoutMs = 2000;
    };

    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, const Options& options);

    ~SqlitePreferenceStore() override;

    bool IsPersistent() const override { return true; }

private:
    class Impl;
    explicit SqlitePreferenceStore(std::unique_ptr<Impl> impl);

    std::optional<Value> Load(const std::string& key) const override;
    bool Save(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    std::vector<std::string> ListKeys() const override;

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
