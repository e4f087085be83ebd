// The game's command line: what to run and where the user's data and the assets live.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool showHelp = false;
    bool headless = false;     // no window: the scripted headless run
    bool showcase = false;     // the window shows the house-style showcase
    bool play = false;         // the window opens the game scene and plays the saved level at once
    std::string levelFile;     // with play: a compiled level file to play instead of the saved level
    std::string preview;       // empty, or a screen of the game to show over the showcase (Preview)
    int frames = 300;          // frames of a headless run (1/60 s each), or before a screenshot
    bool framesGiven = false;  // --frames was on the command line (a window run then stops after them)
    std::uint64_t seed = 1;
    std::string dataDir;         // empty: the default data folder
    std::string assetsDir;       // empty: $QUILLORUN_ASSETS, else the build's asset folder
    std::string screenshotPath;  // empty: no screenshot
    std::string replayPath;      // empty: none; else the window plays this replay (implies play)
    std::string presentLogPath;  // empty: none; else the window logs every presented frame there
    bool cheats = false;         // testers only: the main menu gets a button to the cheat panel
    bool verbose = false;        // the terminal shows the log's debug lines too
    int windowWidth = 1280;
    int windowHeight = 720;
    int safeAreaInset = 0;  // logical pixels kept clear at the left and right edges (a phone's notch)
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // names the argument that was wrong, when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
// The window opens at the boot scene (which then runs the app's one-time start-up) for the
// game itself and for the boot preview; --play, --showcase and the other previews start
// elsewhere, and the app runs the start-up for them.
bool WindowStartsAtBoot(const Options& options);
std::string UsageText();

// Where the assets are: the --assets option, else the environment's QUILLORUN_ASSETS
// (`environmentValue`, null when unset), else the folder the build wrote them to.
struct AssetFolderChoice {
    std::string path;
    std::string source;  // which of the three chose it, for the messages
};
AssetFolderChoice ChooseAssetFolder(const std::string& option, const char* environmentValue);
// The build's own asset folder, compiled in.
std::string BuiltInAssetFolder();

}  // namespace app
