// The game's command line: what to run and where the user's data lives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool showHelp = false;
    bool headless = true;  // the only mode until the window shell exists
    int frames = 300;      // frames of a headless run, at 1/60 s each
    std::uint64_t seed = 1;
    std::string dataDir;   // empty: the default data folder
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // names the argument that was wrong, when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
