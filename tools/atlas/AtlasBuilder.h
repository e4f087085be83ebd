// Turns a folder of SVG drawings into an atlas in memory: finds the files, reads their pivots,
// renders them at the atlas resolution with librsvg and packs them onto pages. Nothing is
// written here, so a broken drawing never leaves half an atlas on disk.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/atlas/Atlas.h"

namespace tools::atlas {

struct AtlasOptions {
    std::filesystem::path artFolder;
    int pixelsPerUnit = 128;
    int maxPageSize = 2048;
};

class AtlasBuilder final {
public:
    // Art conventions: one SVG user unit is 1/100 world unit.
    static constexpr double kSvgUnitsPerWorldUnit = 100.0;
    // Least gap between two sprites' extruded borders, and the width of those borders.
    static constexpr int kPadding = 2;
    static constexpr int kExtrude = 1;

    // Throws AtlasError naming the file at the first drawing (in name order) that fails.
    static Atlas Build(const AtlasOptions& options);

    // (sprite name, file) for every .svg under the folder, sorted by name; hidden files and
    // folders (editor back-ups) are skipped; a missing folder has none.
    static std::vector<std::pair<std::string, std::filesystem::path>> FindDrawings(const std::filesystem::path& folder);
};

}  // namespace tools::atlas
