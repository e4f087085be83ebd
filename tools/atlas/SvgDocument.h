// One SVG drawing loaded by librsvg, ready to be measured and rendered. Owns its RsvgHandle.
#pragma once

#include <filesystem>
#include <memory>

typedef struct _cairo cairo_t;

namespace tools::atlas {

struct SvgSize {
    double width = 0.0;  // SVG user units (CSS pixels at 96 dpi)
    double height = 0.0;
};

class SvgDocument final {
public:
    // Throws AtlasError naming the file when librsvg cannot read it or it has no usable size.
    static SvgDocument Load(const std::filesystem::path& file);

    SvgDocument(SvgDocument&&) noexcept;
    SvgDocument& operator=(SvgDocument&&) noexcept;
    ~SvgDocument();

    SvgSize size() const { return size_; }
    // Draws the whole document so that its size maps to width x height pixels at (0, 0).
    void Render(cairo_t* cairo, double width, double height) const;

private:
    struct Handle;
    SvgDocument(std::filesystem::path file, std::unique_ptr<Handle> handle, SvgSize size);

    std::filesystem::path file_;
    std::unique_ptr<Handle> handle_;
    SvgSize size_;
};

}  // namespace tools::atlas
