/*
 * Runs one level tool per call, picked by its first word and the number of arguments. Results go
 * to `out` and problems to `err`, and the returned number is the exit code. Check and Compile work
 * on the text of the given file, while Dump, Render and Stats first have BuiltLevel::FromSource
 * build the level and stop if it gives none.
 */
#include "app/LevelCommands.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/BuiltLevel.h"
#include "app/LevelRender.h"
#include "game/level/LevelChecker.h"
#include "game/level/LevelFileReader.h"
#include "game/level/LevelStats.h"
#include "game/level/MapDump.h"
#include "game/level/LevelSketchCompiler.h"
#include "platform/engine/TextFile.h"

namespace app {
namespace {

// The two codes let a script tell a bad level or an unusable file (1) from a command line that
// matches no tool (2).
constexpr int kProblems = 1;
constexpr int kUsage = 2;

std::optional<std::string> ReadText(const std::string& path, std::ostream& err) {
    std::string error;
    std::optional<std::string> text = engine::ReadTextFile(path, error);
    if (!text) err << "error: " << error << "\n";
    return text;
}

int Check(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto text = ReadText(path, err);
    if (!text) return kProblems;
    const engine::JsonErrors problems = game::LevelChecker::CheckSource(*text, path);
    if (problems.Empty()) {
        out << path << ": no problems\n";
        return 0;
    }
    for (const std::string& message : problems.Messages()) err << message << "\n";
    // Messages() may hold fewer entries than Count() reports: with 120 problems and 100 kept
    // messages, the last line reads "... and 20 more".
    if (problems.Count() > problems.Messages().size()) {
        err << "... and " << problems.Count() - problems.Messages().size() << " more\n";
    }
    return kProblems;
}

// Writes next to the target and renames, so that a failed compile never leaves half a file.
int Compile(const std::string& sketchPath, const std::string& outputPath, std::ostream& out, std::ostream& err) {
    const auto text = ReadText(sketchPath, err);
    if (!text) return kProblems;
    game::SketchOptions options;
    const std::filesystem::path output(outputPath);
    // The art folder is found from the sketch's path, as a neighbour of the folder the sketch is
    // in: levels/sketches/a.txt gives levels/art. Moving sketches deeper or shallower changes
    // where art is looked for.
    const std::filesystem::path artFolder =
        std::filesystem::path(sketchPath).parent_path().parent_path() / "art";
    options.artFolder = std::filesystem::absolute(artFolder).lexically_normal().string();
    const game::SketchCompileResult result = game::LevelChecker::CompileSketch(*text, sketchPath, options);
    if (!result.Ok()) {
        for (const std::string& message : result.problems.Messages()) err << "error: " << message << "\n";
        return kProblems;
    }
    std::error_code ignored;
    // A failure here is not reported on the spot: if the folder is really missing, opening the
    // file below fails and gives the message.
    std::filesystem::create_directories(output.parent_path(), ignored);
    // The suffix is added to the whole name, out/a.json.part for out/a.json, so both files are in
    // one folder and the rename need not cross file systems.
    const std::filesystem::path temporary = output.string() + ".part";
    {
        // The enclosing block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << result.json;
        if (!file) {
            err << "error: " << temporary.string() << ": cannot be written\n";
            return kProblems;
        }
    }
    // The call resets `ignored` when it succeeds, so an error left by create_directories cannot be
    // mistaken for a failed rename. An existing output file is replaced.
    std::filesystem::rename(temporary, output, ignored);
    if (ignored) {
        err << "error: " << output.string() << ": cannot be written (" << ignored.message() << ")\n";
        return kProblems;
    }
    out << result.mapName << " -> " << output.string() << "\n";
    return 0;
}

int Dump(const std::string& source, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<BuiltLevel> built = BuiltLevel::FromSource(source, err);
    if (!built) return kProblems;
    out << game::MapDump::ToJson(built->stage().mapLoader()) << "\n";
    return 0;
}

int Render(const std::string& source, const std::string& outputPath, bool view, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<BuiltLevel> built = BuiltLevel::FromSource(source, err);
    if (!built) return kProblems;
    std::string error;
    if (!LevelRender::SavePng(*built, outputPath, error, view)) {
        err << "error: " << outputPath << ": " << error << "\n";
        return kProblems;
    }
    out << built->sourcePath() << " -> " << outputPath << "\n";
    return 0;
}

int Stats(const std::string& source, std::ostream& out, std::ostream& err) {
    const std::unique_ptr<BuiltLevel> built = BuiltLevel::FromSource(source, err);
    if (!built) return kProblems;
    // The statistics come from the level as read, not as built, so the file is read again here.
    // The built level supplies its path, which is how a bare map name leads to a file.
    const auto text = ReadText(built->sourcePath(), err);
    if (!text) return kProblems;
    const game::LevelReadResult read = game::LevelFileReader::Read(*text, built->sourcePath());
    if (!read.Ok()) {
        for (const std::string& message : read.problems.Messages()) err << "error: " << message << "\n";
        return kProblems;
    }
    // The stem drops folder and extension: maps/Map1.json is reported as Map1.
    const std::string mapName = std::filesystem::path(built->sourcePath()).stem().string();
    out << game::LevelStats::Of(*read.level).ToJson(mapName);
    return 0;
}

}  // namespace

// The size is tested before arguments[0] is touched, so an empty list falls through to the usage
// text. So does a missing or extra argument. For render, the one optional word is "--view", and it
// must come last.
int RunLevelCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() == 2 && arguments[0] == "check") return Check(arguments[1], out, err);
    if (arguments.size() == 3 && arguments[0] == "compile") return Compile(arguments[1], arguments[2], out, err);
    if (arguments.size() == 2 && arguments[0] == "dump") return Dump(arguments[1], out, err);
    if (arguments.size() == 2 && arguments[0] == "stats") return Stats(arguments[1], out, err);
    if (arguments.size() == 3 && arguments[0] == "render") return Render(arguments[1], arguments[2], false, out, err);
    if (arguments.size() == 4 && arguments[0] == "render" && arguments[3] == "--view") {
        return Render(arguments[1], arguments[2], true, out, err);
    }
    err << "usage: quillorun level check FILE | level compile SKETCH OUT.json | level dump FILE|MAPNAME"
           " | level render FILE|MAPNAME OUT.png [--view] | level stats FILE|MAPNAME\n";
    return kUsage;
}

}  // namespace app
