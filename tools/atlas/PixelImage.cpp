/*
 * Holds the pixel operations that need more than an index: allocating a cleared image, copying a
 * sprite with its border onto a page, and saving through cairo. Pixels stay premultiplied in
 * memory, and a new image is fully transparent because it is filled with zeros.
 */
#include "tools/atlas/PixelImage.h"

#include <algorithm>
#include <cairo.h>
#include <memory>
#include <stdexcept>

#include "tools/atlas/AtlasError.h"

namespace tools::atlas {

PixelImage::PixelImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("image size must be positive");
}

void PixelImage::BlitExtruded(const PixelImage& source, int x, int y, int extrude) {
    for (int dy = -extrude; dy < source.height() + extrude; ++dy) {
        const int targetY = y + dy;
        if (targetY < 0 || targetY >= height_) continue;
        // Clamping repeats the edge pixels: with a source 3 wide and extrude 1, dx runs from -1 to
        // 3 and reads columns 0, 0, 1, 2, 2. Border corners repeat the corner pixel in the same
        // way.
        const int sourceY = std::clamp(dy, 0, source.height() - 1);
        for (int dx = -extrude; dx < source.width() + extrude; ++dx) {
            const int targetX = x + dx;
            if (targetX < 0 || targetX >= width_) continue;
            Set(targetX, targetY, source.At(std::clamp(dx, 0, source.width() - 1), sourceY));
        }
    }
}

void PixelImage::WritePng(const std::filesystem::path& file) const {
    // The vector has no gap between rows, so cairo must agree on exactly four bytes per pixel and
    // no row padding.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width_);
    if (stride != width_ * 4) throw AtlasError(file, "unexpected cairo stride");
    // cairo only reads the pixels here; its PNG writer converts premultiplied to straight alpha.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels_.data()));
    // The surface borrows the vector's memory, and the unique_ptr releases it on the throwing path
    // too.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, stride),
        cairo_surface_destroy);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw AtlasError(file, std::string("cannot write PNG: ") + cairo_status_to_string(status));
}

}  // namespace tools::atlas
