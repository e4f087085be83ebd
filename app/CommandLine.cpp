/*
 * Turns the program's arguments into a checked Options value, and holds the usage text and the
 * choice of asset folder beside it. ParseCommandLine walks the arguments once and stops with a
 * message at the first it cannot accept. Only then does CheckCombination look at the options
 * together, so a conflict is found whichever option came first. A refused command line gives no
 * Options at all, which lets the parsing write straight into the fields before their range is
 * checked.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "app/Previews.h"

// The build sets this to its asset folder; a build without it looks beside the working folder.
#ifndef QUILLORUN_DEFAULT_ASSET_DIR
#define QUILLORUN_DEFAULT_ASSET_DIR "assets"
#endif

namespace app {
namespace {

// True only when the whole text is one number that fits Number. std::from_chars takes no leading
// space or plus sign. Callers must drop `value` on false, because `12x` has already stored 12 by
// the time the leftover `x` is noticed.
template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: empty text stops at its end but with an error, while `12x` has no
    // error but stops early.
    return error == std::errc() && stop == end;
}

// A notch wider than this would leave too little of a 1280-pixel screen between the insets.
constexpr int kMaxSafeAreaInset = 200;

// "WIDTHxHEIGHT", each at least the smallest window the shell allows.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first lower-case `x`: `1280x720` gives 1280 and 720, while `1280x720x2` leaves
    // `720x2` as the height and is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    // The limits are inclusive, so 320x180 passes and 319x180 does not. The lower ones repeat
    // kMinimumWidth and kMinimumHeight in DesktopShell.cpp and must change with them.
    if (w < 320 || h < 180 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

// Returns the message for the first conflict found, or an empty string when the options agree. The
// order of the tests picks the message: `--headless --play --showcase` is told about --showcase,
// which is tested before --play.
std::string CheckCombination(const Options& options) {
    if (options.headless && !options.screenshotPath.empty()) {
        return "--screenshot needs the window; it cannot be used with --headless";
    }
    if (options.headless && options.showcase) {
        return "--showcase needs the window; it cannot be used with --headless";
    }
    if (options.headless && options.play) {
        return "--play needs the window; it cannot be used with --headless";
    }
    if (!options.levelFile.empty() && !options.play) {
        return "--level chooses the level --play opens; give --play with it";
    }
    if (options.play && options.showcase) {
        return "--play and --showcase each choose what the window shows; give one of them";
    }
    if (options.headless && !options.preview.empty()) {
        return "--preview needs the window; it cannot be used with --headless";
    }
    if (options.showcase && !options.preview.empty()) {
        return "--showcase and --preview each choose what the window shows; give one of them";
    }
    if (options.play && !options.preview.empty()) {
        return "--play and --preview each choose what the window shows; give one of them";
    }
    if (options.headless && !options.presentLogPath.empty()) {
        return "--present-log needs the window; it cannot be used with --headless";
    }
    // The default of 300 passes this test, so it refuses only a screenshot asked for with
    // `--frames 0`, which would have no frame to save.
    if (!options.screenshotPath.empty() && options.frames < 1) {
        return "--screenshot needs --frames of 1 or more";
    }
    // A window closes after the frames given; without --frames it stays until it is closed.
    if (!options.headless && options.framesGiven && options.frames < 1) {
        return "--frames 0 would never close the window: give 1 or more, or leave --frames out to keep the "
               "window open until it is closed";
    }
    return {};
}

}  // namespace

// A repeated option overwrites its earlier value, so the last one wins. The list must not hold the
// program's own name, since an entry that is neither a known option nor an option's value is
// refused.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument as this option's value and moves `i` on, so that the loop does
        // not read it again as an option. It is taken as it stands, even with leading dashes:
        // `--seed --play` fails as a bad number. With no argument left, `out` is untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--showcase") {
            options.showcase = true;
        } else if (argument == "--play") {
            options.play = true;
        } else if (argument == "--level") {
            // An empty value is refused here and for the other path options below, because in
            // Options an empty string means that the option was not given.
            if (!value(options.levelFile) || options.levelFile.empty()) {
                return {std::nullopt, "--level needs a compiled level file (see quillorun level compile)"};
            }
        } else if (argument == "--preview") {
            if (!value(options.preview) || !Preview::IsName(options.preview)) {
                return {std::nullopt,
                        "--preview needs one of " + Preview::Names() + ", got \"" + options.preview + "\""};
            }
        } else if (argument == "--frames") {
            // Zero passes here because a headless run may ask for it. Whether there is a window is
            // known only after the loop, so CheckCombination refuses it then.
            if (!value(text) || !ParseNumber(text, options.frames) || options.frames < 0) {
                return {std::nullopt, "--frames needs a whole number of frames of 0 or more, got \"" + text + "\""};
            }
            options.framesGiven = true;
        } else if (argument == "--seed") {
            // The seed is unsigned, so `-1` already fails in ParseNumber and needs no range test,
            // unlike the signed frame count and inset.
            if (!value(text) || !ParseNumber(text, options.seed)) {
                return {std::nullopt, "--seed needs a whole number of 0 or more, got \"" + text + "\""};
            }
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir) || options.dataDir.empty()) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
        } else if (argument == "--assets") {
            if (!value(options.assetsDir) || options.assetsDir.empty()) {
                return {std::nullopt, "--assets needs a folder"};
            }
        } else if (argument == "--screenshot") {
            if (!value(options.screenshotPath) || options.screenshotPath.empty()) {
                return {std::nullopt, "--screenshot needs a file name for the PNG"};
            }
        } else if (argument == "--replay") {
            if (!value(options.replayPath) || options.replayPath.empty()) {
                return {std::nullopt, "--replay needs a replay file"};
            }
            // A replay counts as play, so the checks on `play` cover it too: --replay with
            // --headless or --showcase is refused without tests of its own.
            options.play = true;
        } else if (argument == "--present-log") {
            if (!value(options.presentLogPath) || options.presentLogPath.empty()) {
                return {std::nullopt, "--present-log needs a file name for the log of presented frames"};
            }
        } else if (argument == "--cheats") {
            options.cheats = true;
        } else if (argument == "--safe-area") {
            // The inset is taken at each side, so the largest accepted value, 200, leaves 880 of
            // 1280 logical pixels between the insets; 201 is refused.
            if (!value(text) || !ParseNumber(text, options.safeAreaInset) || options.safeAreaInset < 0 ||
                options.safeAreaInset > kMaxSafeAreaInset) {
                return {std::nullopt, "--safe-area needs whole logical pixels from 0 to " +
                                          std::to_string(kMaxSafeAreaInset) + ", got \"" + text + "\""};
            }
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--window") {
            if (!value(text) || !ParseWindowSize(text, options.windowWidth, options.windowHeight)) {
                return {std::nullopt, "--window needs WIDTHxHEIGHT of at least 320x180, got \"" + text + "\""};
            }
        } else {
            // Names are matched whole and values come as separate arguments, so `--frames=60` ends
            // here, as does a bare word.
            return {std::nullopt, "unknown argument \"" + argument + "\" (see --help)"};
        }
    }
    // Runs after the loop so that `--level FILE --play` is accepted just like `--play --level
    // FILE`.
    if (std::string error = CheckCombination(options); !error.empty()) return {std::nullopt, error};
    return {options, {}};
}

// A replay gives false as well, since parsing it set `play`. `headless` plays no part in the
// answer.
bool WindowStartsAtBoot(const Options& options) {
    return !options.play && !options.showcase && (options.preview.empty() || options.preview == "boot");
}

// The text is one literal joined from its pieces, so QUILLORUN_DEFAULT_ASSET_DIR must expand to a
// quoted string. The defaults it quotes, such as 300 frames, 1280x720 and seed 1, are typed by
// hand and must change together with Options.
std::string UsageText() {
    return "usage: quillorun [options]\n"
           "  (no options)       open the game's window: the start-up scene, then the main menu\n"
           "  --showcase         the house-style showcase in the window\n"
           "  --play             play the saved level (a fresh save starts at 1-1) in the window at once;\n"
           "                     keys: A/D or arrows run, Space/W/Up jump, F/J fire, S/Down enter a pipe\n"
           "  --replay FILE      play a recorded run (assets/replays/*.replay) in the window, on its map and\n"
           "                     seed and jump setting, at real speed, in a save of its own; at its end the\n"
           "                     window shows whether it finished, died or ran out, and the game stops\n"
           "  --level FILE       with --play: play this compiled level file (level compile writes one) as\n"
           "                     the world its name names (level8_3.json is world 8_3), not the saved level\n"
           "  --preview NAME     a screen of the game in the window: boot (the start-up scene, which plans\n"
           "                     the return reminders, into the main menu), mainmenu, firstcharacter (the\n"
           "                     first-skin draw), reveal (the draw just after Random), popup (the\n"
           "                     confirmation popup), rating (the star panel), map (the world map), daily\n"
           "                     (the daily-login calendar), boost (the boost panel), shop (the in-level\n"
           "                     item shop), shop-menu, shop-weapons and shop-skins (the menu's shop on its\n"
           "                     three tabs), character-shop (the menu's character shop), or a panel of the\n"
           "                     level: world-start, continue, game-over, world-complete, end-world,\n"
           "                     video-gift, roulette; the panels and shops on a sample save; pause (the\n"
           "                     pause panel over the saved level); level (the saved level at its start,\n"
           "                     the HUD counting 99999 coins)\n"
           "  --headless         run a short scripted scene without a window and print what happened\n"
           "  --frames N         frames of a headless run, 1/60 s each (default 300); with a window,\n"
           "                     close it after N frames (1 or more; without --frames it stays open)\n"
           "  --screenshot FILE  with a window: save frame N (--frames, default 300) as a PNG and exit;\n"
           "                     game time then advances 1/60 s a frame, so the picture is the same each run\n"
           "  --cheats           for testers: the main menu shows a \"cheat\" button to the cheat panel (coins,\n"
           "                     the level the next run starts from); never there without this option\n"
           "  --present-log FILE with a window: write a line per presented frame (\"present\" and the\n"
           "                     monotonic clock's nanoseconds) and per scene shown (\"scene\", its name,\n"
           "                     the time), for measuring the game from outside\n"
           "  --window WxH       the window's first size in pixels (default 1280x720); the game takes its\n"
           "                     shape from 4:3 to 21:9, showing more or less of the level at the sides\n"
           "  --safe-area PX     logical pixels a phone's notch takes at the left and right edges, which\n"
           "                     the HUD and panels keep clear of (default 0)\n"
           "  --assets DIR       the asset folder (default: $QUILLORUN_ASSETS, else the build's:\n"
           "                     " QUILLORUN_DEFAULT_ASSET_DIR
           ")\n"
           "  --seed N           seed of the run's random numbers (default 1)\n"
           "  --verbose          the terminal shows every line of the log, not only warnings and errors\n"
           "  --data-dir PATH    where preferences and the log (quillorun.log, every line) are kept\n"
           "                     (default: $QUILLORUN_DATA_DIR, else $XDG_DATA_HOME/quillorun,\n"
           "                     else ~/.local/share/quillorun)\n"
           "  --help             this text\n"
           "In the window: F11 or Alt+Enter switches fullscreen; closing the window or Ctrl+Q quits\n"
           "(Escape is the game's back key). Without a display, run under xvfb-run or pass --headless.\n"
           "Also: quillorun level ... (level tools; see quillorun level), quillorun reminders list\n"
           "[--data-dir PATH] (the return reminders the last launch planned), quillorun replay FILE (a\n"
           "replay's outcome as JSON), quillorun solve MAPNAME --out FILE [--from MAP] [--jump classic]\n"
           "(find a run).\n";
}

// The first source that is set wins, and a variable set to an empty string counts as unset. An
// empty `option`, as BuiltLevel passes, goes straight to the environment. Whether the folder
// exists is not checked here, so callers must handle a missing one.
AssetFolderChoice ChooseAssetFolder(const std::string& option, const char* environmentValue) {
    if (!option.empty()) return {option, "--assets"};
    if (environmentValue != nullptr && *environmentValue != '\0') return {environmentValue, "QUILLORUN_ASSETS"};
    return {BuiltInAssetFolder(), "the build's asset folder"};
}

// Gives other code the compiled-in path without its needing the macro.
std::string BuiltInAssetFolder() { return QUILLORUN_DEFAULT_ASSET_DIR; }

}  // namespace app
