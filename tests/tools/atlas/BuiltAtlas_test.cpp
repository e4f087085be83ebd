// The atlas this build made from assets/art: every drawing is in it, at its drawn size.
#include <cairo.h>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/prefs/TempFolder.h"
#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/SvgRoot.h"

namespace tools::atlas {
namespace {

namespace fs = std::filesystem;
using engine::testing_support::ReadFile;

// The drawn size straight from the root's width/height (plain or "px"), independently of
// librsvg, which the compiler measures with.
double DrawnLength(const SvgRoot& root, const std::string& name, const fs::path& file) {
    // A missing attribute becomes empty text, which std::stod rejects by throwing, so it is
    // reported below like any other unreadable length. "56px" is cut to "56" first.
    std::string text = root.Attribute(name).value_or("");
    if (text.ends_with("px")) text.resize(text.size() - 2);
    try {
        return std::stod(text);
    } catch (const std::exception&) {
        ADD_FAILURE() << file << ": " << name << " is \"" << text << "\", not a plain length";
        return 0.0;
    }
}

TEST(BuiltAtlas, HoldsEveryDrawingAtItsDrawnSize) {
    const fs::path atlasFolder = fs::path(QUILLORUN_ASSET_DIR) / "atlas";
    const auto json = nlohmann::json::parse(ReadFile(atlasFolder / "atlas.json"));
    const double pixelsPerUnit = json.at("pixelsPerUnit").get<double>();
    // Pixels per SVG unit: with 128 pixels and 100 SVG units to a world unit this is 1.28.
    const double scale = pixelsPerUnit / AtlasBuilder::kSvgUnitsPerWorldUnit;

    std::vector<std::pair<int, int>> pageSizes;
    for (const auto& page : json.at("pages")) {
        const fs::path file = atlasFolder / page.get<std::string>();
        // The smart pointer frees the surface even when the assertion below leaves the test early.
        // Cairo reports a file it cannot read through the surface's status, not by a null pointer.
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
            cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS) << file;
        pageSizes.emplace_back(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    }

    std::set<std::string> drawn;
    for (const auto& [name, file] : AtlasBuilder::FindDrawings(QUILLORUN_ART_SOURCE_DIR)) {
        // Noted before the lookup, so a missing drawing also shows up in the comparison of the two
        // sets at the end.
        drawn.insert(name);
        const auto entry = json.at("sprites").find(name);
        if (entry == json.at("sprites").end()) {
            ADD_FAILURE() << name << " is under assets/art but not in atlas.json (rebuild?)";
            // Goes on to the next drawing, so one run names all that are missing.
            continue;
        }
        const SvgRoot root = SvgRoot::Parse(ReadFile(file));
        const double width = DrawnLength(root, "width", file);
        const double height = DrawnLength(root, "height", file);
        // Pixel sizes are rounded up to whole pixels, hence the tolerance of one; the sizes in
        // units below are not rounded and must match almost exactly.
        EXPECT_NEAR(entry->at("w").get<double>(), width * scale, 1.0) << name;
        EXPECT_NEAR(entry->at("h").get<double>(), height * scale, 1.0) << name;
        EXPECT_NEAR(entry->at("width").get<double>(), width / AtlasBuilder::kSvgUnitsPerWorldUnit, 1e-9) << name;
        EXPECT_NEAR(entry->at("height").get<double>(), height / AtlasBuilder::kSvgUnitsPerWorldUnit, 1e-9) << name;
        const auto page = entry->at("page").get<std::size_t>();
        // Must stop the test here, since the page number is used as an index just below.
        ASSERT_LT(page, pageSizes.size()) << name;
        EXPECT_LE(entry->at("x").get<int>() + entry->at("w").get<int>(), pageSizes[page].first) << name;
        EXPECT_LE(entry->at("y").get<int>() + entry->at("h").get<int>(), pageSizes[page].second) << name;
    }
    // The loop above finds drawings without an entry; comparing the sets also finds entries whose
    // drawing is gone.
    std::set<std::string> listed;
    for (const auto& [name, entry] : json.at("sprites").items()) listed.insert(name);
    EXPECT_EQ(listed, drawn) << "atlas.json and assets/art disagree";
}

}  // namespace
}  // namespace tools::atlas
