// The player's files for this run: the data folder, the diagnostic log in it and the
// preference store. Opening never fails: without a usable folder the game runs with
// in-memory preferences and logs only to stderr.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace app {

struct UserData {
    std::filesystem::path folder;  // empty when no folder could be used
    std::string folderSource;      // which setting chose the folder
    std::unique_ptr<engine::PreferenceStore> preferences;
};

// dataDirOption is the --data-dir value, or empty for the default folder.
UserData OpenUserData(const std::string& dataDirOption);

}  // namespace app
