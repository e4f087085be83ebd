#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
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
        } else if (argument == "--frames") {
            if (!value(text) || !ParseNumber(text, options.frames) || options.frames < 0) {
                return {std::nullopt, "--frames needs a whole number of frames of 0 or more, got \"" + text + "\""};
            }
        } else if (argument == "--seed") {
            if (!value(text) || !ParseNumber(text, options.seed)) {
                return {std::nullopt, "--seed needs a whole number of 0 or more, got \"" + text + "\""};
            }
        } else if (argument == "--data-dir") {
            if (!value(options.dataDir) || options.dataDir.empty()) {
                return {std::nullopt, "--data-dir needs a folder"};
            }
        } else {
            return {std::nullopt, "unknown argument \"" + argument + "\" (see --help)"};
        }
    }
    return {options, {}};
}

std::string UsageText() {
    return "usage: quillorun [options]\n"
           "  --headless         run without a window (the default for now)\n"
           "  --frames N         frames of a headless run, 1/60 s each (default 300)\n"
           "  --seed N           seed of the run's random numbers (default 1)\n"
           "  --data-dir PATH    where preferences and the log are kept\n"
           "                     (default: $QUILLORUN_DATA_DIR, else $XDG_DATA_HOME/quillorun,\n"
           "                     else ~/.local/share/quillorun)\n"
           "  --help             this text\n";
}

}  // namespace app
