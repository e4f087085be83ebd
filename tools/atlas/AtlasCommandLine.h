// The atlas compiler's command line:
//   quillorun_atlas --art <dir> --out <dir> [--pixels-per-unit 128] [--max-page 2048]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"

namespace tools::atlas {

struct AtlasCommand {
    AtlasOptions options;
    std::filesystem::path outFolder;
};

struct AtlasCommandParse {
    std::optional<AtlasCommand> command;
    std::string error;  // set when command is empty
};

AtlasCommandParse ParseAtlasCommandLine(const std::vector<std::string>& arguments);

}  // namespace tools::atlas
