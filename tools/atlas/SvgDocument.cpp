/*
 * Wraps a librsvg handle so that loading, measuring and drawing report failures as AtlasError with
 * the file's name. Load parses the file, fixes the resolution and measures once; the size is then
 * kept beside the handle, and Render can draw the document at whatever pixel size the caller asks
 * for.
 */
#include "tools/atlas/SvgDocument.h"

#include <cmath>
#include <librsvg/rsvg.h>
#include <string>

#include "tools/atlas/AtlasError.h"

namespace tools::atlas {
namespace {

// Takes ownership of error, which may be null. The text is copied before the free because the
// message belongs to the GError.
std::string TakeMessage(GError* error, const char* fallback) {
    const std::string message = error != nullptr && error->message != nullptr ? error->message : fallback;
    if (error != nullptr) g_error_free(error);
    return message;
}

// Rejects zero, negative, infinite and NaN sizes, none of which can be scaled to pixels.
bool Usable(double value) { return std::isfinite(value) && value > 0.0; }

// The size in user units: width/height when they are absolute lengths, else the viewBox.
SvgSize MeasureSize(RsvgHandle* handle, const std::filesystem::path& file) {
    gdouble width = 0.0;
    gdouble height = 0.0;
    // This fails when the size cannot be turned into pixels by itself, as with percentages; the
    // viewBox then decides. A size that converts but is zero is an error and does not fall back.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) != FALSE) {
        if (!Usable(width) || !Usable(height))
            throw AtlasError(file, "size " + std::to_string(width) + " x " + std::to_string(height) + " is empty");
        return SvgSize{width, height};
    }
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    // The call fills these as well, but lengths that reach this point have no absolute size, so
    // just the viewBox is used.
    RsvgLength unusedWidth{};
    RsvgLength unusedHeight{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &unusedWidth, &hasHeight, &unusedHeight, &hasViewBox,
                                         &viewBox);
    if (hasViewBox == FALSE || !Usable(viewBox.width) || !Usable(viewBox.height))
        throw AtlasError(file, "no size: the root needs width and height (or at least a viewBox)");
    return SvgSize{viewBox.width, viewBox.height};
}

}  // namespace

// Defined here so that the header needs no librsvg include. It holds one reference and cannot be
// copied, since a second copy would release that reference twice.
struct SvgDocument::Handle {
    explicit Handle(RsvgHandle* h) : handle(h) {}
    ~Handle() { g_object_unref(handle); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    RsvgHandle* handle;
};

SvgDocument SvgDocument::Load(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* raw = rsvg_handle_new_from_file(file.c_str(), &error);
    if (raw == nullptr) throw AtlasError(file, "cannot parse: " + TakeMessage(error, "unknown librsvg error"));
    // Wrapped before measuring, so the handle is released if MeasureSize throws.
    auto handle = std::make_unique<Handle>(raw);
    // Fixed so that absolute units (mm, pt) always convert the same way, whatever the machine.
    rsvg_handle_set_dpi(raw, 96.0);
    // Must come after the resolution is set, as physical units depend on it: 25.4mm at 96 dpi
    // measures 96 user units.
    const SvgSize size = MeasureSize(raw, file);
    return SvgDocument(file, std::move(handle), size);
}

SvgDocument::SvgDocument(std::filesystem::path file, std::unique_ptr<Handle> handle, SvgSize size)
    : file_(std::move(file)), handle_(std::move(handle)), size_(size) {}
// The moves and the destructor are defaulted here and not in the header because unique_ptr needs
// the complete Handle to delete it.
SvgDocument::SvgDocument(SvgDocument&&) noexcept = default;
SvgDocument& SvgDocument::operator=(SvgDocument&&) noexcept = default;
SvgDocument::~SvgDocument() = default;

void SvgDocument::Render(cairo_t* cairo, double width, double height) const {
    const RsvgRectangle viewport{0.0, 0.0, width, height};
    GError* error = nullptr;
    if (rsvg_handle_render_document(handle_->handle, cairo, &viewport, &error) == FALSE)
        throw AtlasError(file_, "cannot render: " + TakeMessage(error, "unknown librsvg error"));
}

}  // namespace tools::atlas
