/*
 * Plays recorded runs or searches for new ones, and reports the results as text and JSON on `out`.
 * Both commands check their arguments first, then load GameAssets and build a ReplayRunner from
 * its catalogue and rig. RunReplayCommand plays one file and can go on to trials or jump windows
 * with the same runner; RunSolveCommand gives the runner to a ReplaySolver, writes what it finds
 * and plays that once more. Exit code 2 means wrong arguments, 1 a run that failed or could not be
 * made, and 0 success.
 */
#include "app/ReplayCommands.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/CommandLine.h"
#include "game/level/MapAssetManager.h"
#include "game/player/HeroRig.h"
#include "game/replay/JumpWindows.h"
#include "game/replay/ReplayRunner.h"
#include "game/replay/ReplaySolver.h"
#include "game/replay/ReplayTrials.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"

namespace app {
namespace {

constexpr int kNotFinished = 1;
constexpr int kUsage = 2;

// The build's levels and hero rig, as the game scene uses them.
struct GameAssets {
    game::MapAssetManager catalogue = game::MapAssetManager::WithDefaultThemes();
    std::optional<game::HeroRig> rig;

    // Must succeed before a runner is built, since `rig` stays empty until then. It stops at the
    // first failure, having written the reason to `err`, so callers only return their exit code.
    bool Load(std::ostream& err) {
        const std::filesystem::path folder = ChooseAssetFolder("", std::getenv("QUILLORUN_ASSETS")).path;
        if (catalogue.LoadFolder(folder / "levels") == 0) {
            err << "error: " << (folder / "levels").string() << ": no level files\n";
            return false;
        }
        std::string error;
        rig = game::HeroRig::Load((folder / "atlas" / "hero_rig.json").string(), error);
        if (!rig) {
            err << "error: " << error << "\n";
            return false;
        }
        return true;
    }
};

// Accepts a whole positive decimal that fits an int. "12x" fails because parsing stops before the
// end, "0" and "-3" fail the sign test, and an overflow sets the error. `value` may have been
// changed even when the result is false.
bool ParseCount(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && rest == end && value > 0;
}

// A file named "<map>-all.replay" is a "collect everything" run.
bool IsCollectEverything(const std::string& path) {
    // Only the last extension is cut off: "cave-all.replay" has the stem "cave-all" and matches,
    // "cave-all.old.replay" does not. Folder names play no part.
    return std::filesystem::path(path).stem().string().ends_with("-all");
}

std::string TrialsText(const game::TrialsSummary& trials) {
    std::string text = "{\"tries\":" + std::to_string(trials.tries) + ",\"finished\":" + std::to_string(trials.finished) +
                       ",\"bossSeedsFailed\":" + std::to_string(trials.seedsFailed.size()) + "}";
    return text;
}

// Each jump's window, one line each, then the tightest as a JSON line.
void PrintJumpWindows(game::ReplayRunner& runner, const game::Replay& replay, std::ostream& out) {
    // Hundreds of plays: their diagnostic lines would bury the result.
    engine::Log::SetStderr(false);
    const std::vector<game::JumpWindow> windows = game::JumpWindows::Measure(runner, replay);
    const game::JumpWindow* tightest = nullptr;
    for (const game::JumpWindow& window : windows) {
        out << "jump at frame " << window.pressFrame << ": " << window.earliest << " to +" << window.latest << " frames ("
            << window.Width() << (window.limited ? ", stopped by a neighbouring jump" : "") << ")\n";
        // Strictly less, so of equally tight windows the earliest in the list is kept. The pointer
        // refers into `windows`, which must stay unchanged until the summary line is printed.
        if (tightest == nullptr || window.Width() < tightest->Width()) tightest = &window;
    }
    // A replay without measured jumps prints a tightest window of 0 at frame -1.
    out << "{\"jumps\":" << windows.size() << ",\"tightestWindow\":" << (tightest ? tightest->Width() : 0)
        << ",\"tightestAtFrame\":" << (tightest ? tightest->pressFrame : -1) << "}\n";
}

}  // namespace

int RunReplayCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const bool trials = arguments.size() == 2 && arguments[1] == "--trials";
    const bool windows = arguments.size() == 2 && arguments[1] == "--windows";
    if (arguments.size() != 1 && !trials && !windows) {
        err << "usage: quillorun replay FILE [--trials | --windows]\n";
        return kUsage;
    }
    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(arguments[0], error);
    if (!text) {
        err << "error: " << error << "\n";
        return kNotFinished;
    }
    const game::ReplayParseResult parsed = game::Replay::Parse(*text, arguments[0]);
    if (!parsed.replay) {
        err << "error: " << parsed.error << "\n";
        return kNotFinished;
    }
    GameAssets assets;
    if (!assets.Load(err)) return kNotFinished;
    game::ReplayRunner runner(assets.catalogue, assets.rig);
    const game::ReplayOutcome outcome = runner.Run(*parsed.replay);
    out << outcome.ToJson() << "\n";
    // Windows are measured only around a run that finishes; otherwise the outcome line is all that
    // is printed.
    if (windows && outcome.finished) PrintJumpWindows(runner, *parsed.replay, out);
    // Without --trials the exit code rests on the finish alone; whether coins were left behind is
    // judged only below.
    if (!trials) return outcome.finished ? 0 : kNotFinished;
    // The jittered tries, and other seeds on a boss level.
    const bool everything = IsCollectEverything(arguments[0]);
    const bool boss = game::ReplayTrials::HasBoss(assets.catalogue, parsed.replay->mapName);
    const game::TrialsSummary summary = game::ReplayTrials::Run(runner, *parsed.replay, boss);
    out << TrialsText(summary) << "\n";
    const bool took = !everything || outcome.TookEverything();
    if (!took) err << arguments[0] << ": a \"collect everything\" run that left coins or blocks behind\n";
    // Three things must hold for 0: the plain run finished, a "-all" file took everything, and the
    // trials passed. A file of another name counts as having `took`, whatever it left.
    return outcome.finished && took && game::ReplayTrials::Passes(summary) ? 0 : kNotFinished;
}

int RunSolveCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const char* usage =
        "usage: quillorun solve MAPNAME --out FILE [--from MAP] [--seed N] [--runs N] [--jump forgiving|classic]"
        " [--collect all] [--progress FILE]\n";
    if (arguments.empty()) {
        err << usage;
        return kUsage;
    }
    const std::string mapName = arguments[0];
    std::string outputPath;
    std::string arriveFrom;
    game::ReplaySolverSettings settings;
    // Options come in pairs after the map name, so `i` stands on an option and `i + 1` on its
    // value. With "cave --seed", i is 1 and the size 2: the value is missing and the usage is
    // shown. A repeated option overwrites the earlier one.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) {
            err << "error: " << arguments[i] << " needs a value\n" << usage;
            return kUsage;
        }
        const std::string& option = arguments[i];
        const std::string& value = arguments[i + 1];
        int count = 0;
        if (option == "--out") {
            outputPath = value;
        } else if (option == "--from") {
            // The value is tested within the condition, so a bad one falls through the chain to
            // the last branch: "--seed 0" ends as "cannot use --seed 0". A new option with a
            // checked value should keep this form.
            arriveFrom = value;
        } else if (option == "--seed" && ParseCount(value, count)) {
            settings.seed = static_cast<std::uint64_t>(count);
        } else if (option == "--runs" && ParseCount(value, count)) {
            settings.maxRuns = count;
        } else if (option == "--jump" && game::Replay::JumpNamed(value)) {
            settings.jump = *game::Replay::JumpNamed(value);
        } else if (option == "--progress") {
            settings.progressPath = value;
        } else if (option == "--collect" && value == "all") {
            settings.collectAll = true;
        } else {
            err << "error: cannot use " << option << " " << value << "\n" << usage;
            return kUsage;
        }
    }
    // Checked before the assets load and the long search, so that a forgotten --out costs no time.
    if (outputPath.empty()) {
        err << usage;
        return kUsage;
    }
    GameAssets assets;
    if (!assets.Load(err)) return kNotFinished;
    // Thousands of plays: their diagnostic lines would bury the progress lines.
    engine::Log::SetStderr(false);
    // A bonus area is left through its exit pipe.
    settings.usePipes = mapName.find('_') == std::string::npos;
    // Needs the loaded catalogue, so it comes after Load, yet before the solver is given the
    // settings.
    settings.bossSeeds = game::ReplayTrials::HasBoss(assets.catalogue, mapName);
    game::ReplayRunner runner(assets.catalogue, assets.rig);
    game::ReplaySolver solver(runner, settings);
    const std::optional<game::Replay> replay = solver.Solve(mapName, arriveFrom, out);
    if (!replay) return kNotFinished;
    // Opened only once a replay is found, so a search without a result leaves an existing file as
    // it was. Binary mode keeps the line ends as ToText wrote them on each platform.
    std::ofstream file(outputPath, std::ios::binary | std::ios::trunc);
    file << replay->ToText();
    if (!file) {
        err << "error: " << outputPath << ": cannot be written\n";
        return kNotFinished;
    }
    // The found replay is played again from the start, and this outcome decides the exit code; the
    // solver's trials are printed but not judged. The file is already written by then, so it
    // remains even when the result is 1.
    const game::ReplayOutcome check = runner.Run(*replay);
    out << outputPath << ": " << check.ToJson() << " " << TrialsText(solver.trials()) << " after " << solver.runs()
        << " runs\n";
    return check.finished ? 0 : kNotFinished;
}

}  // namespace app
