// A block of pixels in cairo's ARGB32 layout (premultiplied alpha, one native-endian uint32
// per pixel), used for rendered sprites and for atlas pages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools::atlas {

class PixelImage final {
public:
    PixelImage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t pixel) { pixels_[Index(x, y)] = pixel; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }

    // Copies source to (x, y) and repeats its outermost pixels `extrude` more pixels outwards,
    // so that bilinear filtering at a sprite's edge samples the sprite, never a neighbour.
    void BlitExtruded(const PixelImage& source, int x, int y, int extrude);

    // Writes a PNG with straight (not premultiplied) alpha, as PNG requires; throws AtlasError.
    void WritePng(const std::filesystem::path& file) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace tools::atlas
