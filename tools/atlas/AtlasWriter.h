// Writes an atlas to a folder as atlas_<n>.png pages and atlas.json. Everything is written to
// a sibling staging folder first and then swapped in with one rename, so the folder always
// holds either the previous atlas or the new one, never a mix or half of either.
#pragma once

#include <filesystem>
#include <string>

#include "tools/atlas/Atlas.h"

namespace tools::atlas {

class AtlasWriter final {
public:
    // Throws AtlasError. Refuses to replace a folder that holds anything but an atlas.
    static void Write(const Atlas& atlas, const std::filesystem::path& folder);

    static std::string PageFileName(std::size_t page);
    static std::string Json(const Atlas& atlas);
};

}  // namespace tools::atlas
