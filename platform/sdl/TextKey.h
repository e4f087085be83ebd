// What makes two lines of text the same picture: the words, the font, the size in output
// pixels, the colours and the outline. The text colour's alpha is left out, as it is applied
// when the picture is drawn (a fading label keeps its texture); the outline's alpha is kept
// relative to it, so text and outline fading together also reuse one texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/DrawList.h"

namespace engine {

struct TextKey {
    std::string text;
    std::string font;
    int pixelSize = 0;          // font height in output pixels
    std::uint32_t rgb = 0;      // text colour, 0xRRGGBB
    std::uint32_t outline = 0;  // outline colour 0xRRGGBBAA (alpha relative to the text's); 0: none
    int outlinePixels = 0;      // outline width in output pixels; 0: none

    // The key of a command drawn at `scale` output pixels per logical pixel.
    static TextKey Of(const TextCommand& command, float scale);
    bool HasOutline() const { return outlinePixels > 0; }
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

}  // namespace engine
