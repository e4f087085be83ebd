/*
 * Turns a folder of SVG drawings into an in-memory atlas. Each drawing is found, measured and
 * rendered into an image of its own, and only then are the images grouped, packed and copied onto
 * pages. Rendering comes first because the packer needs the final pixel sizes. A drawing that
 * cannot be used stops the build with an AtlasError carrying its file, so no partial atlas is
 * returned.
 */
#include "tools/atlas/AtlasBuilder.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "tools/atlas/AtlasError.h"
#include "tools/atlas/RectPacker.h"
#include "tools/atlas/SvgDocument.h"

namespace tools::atlas {
namespace {

struct RenderedSprite {
    // Page and position keep their defaults until Build has packed the sprite.
    AtlasSprite entry;
    PixelImage image;
};

// Tests each part of the path, so ".backup/old.svg" is hidden by its folder. The path must be
// relative to the art folder, or a dot folder above it would hide all the drawings.
bool Hidden(const std::filesystem::path& relative) {
    return std::any_of(relative.begin(), relative.end(),
                       [](const auto& part) { return part.string().starts_with('.'); });
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AtlasError(file, "cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parser knows only the text, so its invalid_argument is turned into an AtlasError that names
// the file.
Pivot ReadPivot(const std::filesystem::path& file) {
    try {
        return SvgRoot::Parse(ReadText(file)).pivot();
    } catch (const std::invalid_argument& error) {
        throw AtlasError(file, error.what());
    }
}

// Pixels needed to hold a length; the epsilon keeps 56 units at 1.28 px/unit at 72 px, not 73.
int PixelsFor(double length) { return std::max(1, static_cast<int>(std::ceil(length - 1e-6))); }

void RenderInto(const SvgDocument& document, PixelImage& image, double width, double height,
                const std::filesystem::path& file) {
    auto* bytes = reinterpret_cast<unsigned char*>(image.data());
    // Cairo paints straight into the image's own memory, so the image must outlive the surface and
    // its rows must be packed at 4 bytes per pixel. The surface is declared before the context so
    // that the context is destroyed first.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            image.width() * 4),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    // Cairo reports failure through a status and not a null pointer, and a context made on a
    // failed surface carries an error too, so one check covers both.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS) throw AtlasError(file, "cannot create a cairo context");
    document.Render(cairo.get(), width, height);
    // Makes sure that pending drawing has reached the pixel memory before the image is read.
    cairo_surface_flush(surface.get());
}

RenderedSprite RenderDrawing(const std::string& name, const std::filesystem::path& file, const AtlasOptions& options) {
    const Pivot pivot = ReadPivot(file);
    const SvgDocument document = SvgDocument::Load(file);
    const SvgSize size = document.size();
    // At 128 px per world unit and 100 SVG units to a world unit this is 1.28 px per SVG unit, so
    // a drawing 300 wide takes 384 px.
    const double scale = options.pixelsPerUnit / AtlasBuilder::kSvgUnitsPerWorldUnit;
    const double pixelWidth = size.width * scale;
    const double pixelHeight = size.height * scale;
    const int w = PixelsFor(pixelWidth);
    const int h = PixelsFor(pixelHeight);
    // The border is added on both sides of the sprite, so it comes off the page size twice.
    const int limit = options.maxPageSize - 2 * AtlasBuilder::kExtrude;
    if (w > limit || h > limit)
        throw AtlasError(file, std::to_string(w) + "x" + std::to_string(h) + " px is bigger than a page of " +
                                   std::to_string(options.maxPageSize) + " px (with its border)");
    PixelImage image(w, h);
    // The drawing fills its whole pixels: a picture 1638.4 px wide drawn into 1639 would leave
    // a half-clear last column, a seam wherever copies of it are laid side by side (backgrounds,
    // map tiles). The stretch is under a pixel, and the sprite's size in units stays the drawing's.
    RenderInto(document, image, w, h, file);
    AtlasSprite entry;
    entry.name = name;
    entry.w = w;
    entry.h = h;
    entry.pivot = pivot;
    entry.width = size.width / AtlasBuilder::kSvgUnitsPerWorldUnit;
    entry.height = size.height / AtlasBuilder::kSvgUnitsPerWorldUnit;
    return RenderedSprite{entry, std::move(image)};
}

// Sprites drawn together share pages: a theme's tiles and backgrounds ("tiles/desert/...",
// "backgrounds/desert/...") go on pages of their own, so a level reads only its theme's pages
// and the common ones (empty group: everything else).
std::string PageGroupOf(const std::string& name) {
    // "tiles/desert/tile01" and "backgrounds/desert/far" both give "theme desert". A file directly
    // in one of these folders has no further slash, and its whole remaining name becomes the
    // group.
    for (const std::string folder : {"tiles/", "backgrounds/"}) {
        if (name.rfind(folder, 0) != 0) continue;
        const std::string rest = name.substr(folder.size());
        return "theme " + rest.substr(0, rest.find('/'));
    }
    return {};
}

}  // namespace

std::vector<std::pair<std::string, std::filesystem::path>> AtlasBuilder::FindDrawings(
    const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, std::filesystem::path>> drawings;
    // A missing folder yields an empty list, from which Build makes an atlas without pages or
    // sprites.
    if (!std::filesystem::is_directory(folder)) return drawings;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = item.path();
        if (!item.is_regular_file() || path.extension() != ".svg") continue;
        std::filesystem::path relative = path.lexically_relative(folder);
        if (Hidden(relative)) continue;
        relative.replace_extension();
        // generic_string writes '/' on every platform, so sprite names do not depend on where the
        // atlas was built.
        drawings.emplace_back(relative.generic_string(), path);
    }
    // Directory iteration has no fixed order. Sorting makes the result repeatable and gives the
    // atlas its name order.
    std::sort(drawings.begin(), drawings.end());
    return drawings;
}

Atlas AtlasBuilder::Build(const AtlasOptions& options) {
    if (options.pixelsPerUnit <= 0) throw std::invalid_argument("pixels per unit must be positive");
    std::vector<RenderedSprite> rendered;
    for (const auto& [name, file] : FindDrawings(options.artFolder))
        rendered.push_back(RenderDrawing(name, file, options));

    // The common group first (its name is empty), then each theme's, in name order.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < rendered.size(); ++i) groups[PageGroupOf(rendered[i].entry.name)].push_back(i);

    Atlas atlas;
    atlas.pixelsPerUnit = options.pixelsPerUnit;
    // Filled by the original index, so the sprites stay in name order although they are placed
    // group by group.
    std::vector<AtlasSprite> entries(rendered.size());
    for (const auto& [group, members] : groups) {
        std::vector<RectSize> cells;
        for (const std::size_t i : members)
            cells.push_back(RectSize{rendered[i].entry.w + 2 * kExtrude, rendered[i].entry.h + 2 * kExtrude});
        const PackResult packed = RectPacker(options.maxPageSize, kPadding).Pack(cells);
        // The packer numbers the pages of each group from 0, so they are shifted by the pages
        // already in the atlas.
        const int firstPage = static_cast<int>(atlas.pages.size());
        for (const RectSize& page : packed.pages) atlas.pages.emplace_back(page.width, page.height);
        for (std::size_t k = 0; k < members.size(); ++k) {
            const std::size_t i = members[k];
            AtlasSprite entry = rendered[i].entry;
            // Cells were added in the order of members, so placement k belongs to member k.
            const Placement& place = packed.placements[k];
            entry.page = firstPage + place.page;
            // The placement is the corner of the bordered cell; the sprite itself starts one
            // border width further in.
            entry.x = place.x + kExtrude;
            entry.y = place.y + kExtrude;
            atlas.pages[static_cast<std::size_t>(entry.page)].BlitExtruded(rendered[i].image, entry.x, entry.y, kExtrude);
            entries[i] = entry;
        }
    }
    atlas.sprites = std::move(entries);
    return atlas;
}

}  // namespace tools::atlas
