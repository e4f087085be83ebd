/*
 * Reduces a text command to the values that change its rendered pixels, and hashes them for the
 * cache's lookup.
 */
#include "platform/sdl/TextKey.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

std::uint32_t Rgb(const Color& color) {
    return static_cast<std::uint32_t>(Color::ToByte(color.r)) << 16u |
           static_cast<std::uint32_t>(Color::ToByte(color.g)) << 8u | Color::ToByte(color.b);
}

}  // namespace

TextKey TextKey::Of(const TextCommand& command, float scale) {
    TextKey key;
    key.text = command.text;
    key.font = command.font;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(command.size * scale)));
    key.rgb = Rgb(command.color);
    // Without a visible outline both outline fields stay 0, so commands that differ only in an
    // unseen outline share one picture.
    if (command.outline.a > 0.0f && command.outlineWidth > 0.0f) {
        // A visible outline stays at least one pixel wide on a small window.
        key.outlinePixels = std::max(1, static_cast<int>(std::lround(command.outlineWidth * scale)));
        // Outline 0.4 over text 0.8 gives 0.5, and so does 0.2 over 0.4 halfway through a fade.
        // Text alpha 0 takes 1 to avoid dividing by zero.
        const float relativeAlpha = command.color.a > 0.0f ? std::min(command.outline.a / command.color.a, 1.0f) : 1.0f;
        key.outline = Rgb(command.outline) << 8u | Color::ToByte(relativeAlpha);
    }
    return key;
}

// Mixes in the same fields that equality compares; a new field that changes the picture belongs in
// both.
std::size_t TextKeyHash::operator()(const TextKey& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6u) + (hash >> 2u);
    };
    mix(std::hash<std::string>{}(key.font));
    mix(static_cast<std::size_t>(key.pixelSize));
    mix(key.rgb);
    mix(key.outline);
    mix(static_cast<std::size_t>(key.outlinePixels));
    return hash;
}

}  // namespace engine
