// Where the game keeps the player's files (preferences, log): the first of
//   1. the --data-dir value from the command line,
//   2. $QUILLORUN_DATA_DIR,
//   3. $XDG_DATA_HOME/quillorun   (an absolute XDG_DATA_HOME only, as XDG asks),
//   4. $HOME/.local/share/quillorun.
// Empty variables count as unset. The folder is created, with its parents, when missing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct DataFolderResult {
    std::filesystem::path path;  // absolute; empty when resolving failed
    std::string source;          // which rule chose it, e.g. "--data-dir" or "XDG_DATA_HOME"
    std::string error;           // empty on success

    bool Ok() const { return error.empty(); }
};

class DataFolder final {
public:
    // Looks up an environment variable; nullopt when it is not set. Injected so tests can
    // resolve folders without touching the real environment.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr const char* kPreferencesFileName = "preferences.sqlite3";

    // Resolves and creates the folder. On failure the result carries a message naming the
    // folder, where it came from and the system's reason; it is also logged.
    static DataFolderResult Resolve(const std::optional<std::string>& commandLineValue,
                                    const Environment& environment = ProcessEnvironment);

    static std::optional<std::string> ProcessEnvironment(const std::string& name);

    static std::filesystem::path PreferencesFile(const std::filesystem::path& folder) {
        return folder / kPreferencesFileName;
    }
};

}  // namespace engine
