/*
 * Picks the player's data folder from the command line or the environment, makes its path absolute
 * and creates it. The first rule that yields a path is final: if that folder cannot be used, the
 * result is an error and later rules are not tried. Failures after the choice still name the rule
 * that made it, and all of them are logged on the way out.
 */
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Choice {
    fs::path path;
    std::string source;
};

std::optional<std::string> NonEmpty(const DataFolder::Environment& environment, const std::string& name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::optional<Choice> Choose(const std::optional<std::string>& commandLineValue,
                             const DataFolder::Environment& environment) {
    if (commandLineValue) return Choice{*commandLineValue, "--data-dir"};
    if (auto own = NonEmpty(environment, "QUILLORUN_DATA_DIR")) return Choice{*own, "QUILLORUN_DATA_DIR"};
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    if (auto xdg = NonEmpty(environment, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return Choice{fs::path(*xdg) / "quillorun", "XDG_DATA_HOME"};
    }
    if (auto home = NonEmpty(environment, "HOME")) return Choice{fs::path(*home) / ".local/share/quillorun", "HOME"};
    return std::nullopt;
}

DataFolderResult Fail(fs::path path, std::string source, std::string error) {
    // Logged before the return, which moves the text away.
    Log::Warning("data folder: ", error);
    return {std::move(path), std::move(source), std::move(error)};
}

}  // namespace

std::optional<std::string> DataFolder::ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // Copied at once, because a later change to the environment may invalidate the pointer getenv
    // returned.
    return std::string(value);
}

DataFolderResult DataFolder::Resolve(const std::optional<std::string>& commandLineValue,
                                     const Environment& environment) {
    // An empty option is an error, unlike an empty variable, which is skipped in favour of the
    // next rule.
    if (commandLineValue && commandLineValue->empty()) return Fail({}, "--data-dir", "--data-dir was given an empty path");
    std::optional<Choice> choice = Choose(commandLineValue, environment);
    if (!choice) {
        return Fail({}, "", "cannot find a data folder: HOME is not set, nor --data-dir, QUILLORUN_DATA_DIR or XDG_DATA_HOME");
    }
    std::error_code ec;
    // Relative paths start at the current directory: run from /home/p, "a/../data/" becomes
    // "/home/p/data/".
    fs::path path = fs::absolute(choice->path, ec).lexically_normal();
    if (ec) return Fail({}, choice->source, "cannot resolve data folder " + choice->path.string() + " (from " + choice->source + "): " + ec.message());

    // "/home/p/data/" has an empty filename, so its parent "/home/p/data" is the same folder. The
    // root "/" has no relative part and is left alone.
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();  // drop a trailing '/'
    const std::string where = path.string() + " (from " + choice->source + ")";
    fs::create_directories(path, ec);
    if (ec) return Fail({}, choice->source, "cannot create data folder " + where + ": " + ec.message());
    // create_directories reports success when a non-folder already has the name.
    if (!fs::is_directory(path, ec)) return Fail({}, choice->source, "data folder " + where + " exists but is not a folder");
    return {std::move(path), std::move(choice->source), ""};
}

}  // namespace engine
