/*
 * Turns the data-folder option into the run's folder, log file and preference store, resolving the
 * folder first because the other two are placed inside it.
 */
#include "app/UserData.h"

#include "platform/engine/Log.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace app {

UserData OpenUserData(const std::string& dataDirOption) {
    UserData data;
    const std::optional<std::string> option =
        dataDirOption.empty() ? std::nullopt : std::optional<std::string>(dataDirOption);
    const engine::DataFolderResult folder = engine::DataFolder::Resolve(option);
    if (!folder.Ok()) {
        // Already logged with the folder and the reason.
        data.preferences = std::make_unique<engine::MemoryPreferenceStore>();
        // Both folder fields stay empty here; main tests folder.empty() to report in-memory
        // preferences.
        return data;
    }
    data.folder = folder.path;
    data.folderSource = folder.source;
    // Set before the store opens, so anything logged during that opening can reach the file.
    engine::Log::SetFile((folder.path / "quillorun.log").string());
    data.preferences = engine::SqlitePreferenceStore::Open(engine::DataFolder::PreferencesFile(folder.path));
    return data;
}

}  // namespace app
