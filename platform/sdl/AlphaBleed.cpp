/*
 * Gives fully clear pixels the average colour of their visible neighbours and leaves their alpha
 * at 0. Texture filtering blends the colours of neighbouring pixels, so a clear pixel's hidden
 * colour could otherwise show as a fringe around a sprite.
 */
#include "platform/sdl/AlphaBleed.h"

#include <vector>

namespace engine {

void BleedColourIntoClearPixels(std::uint8_t* rgba, int width, int height, int pitchBytes) {
    if (rgba == nullptr || width <= 0 || height <= 0) return;
    // Read from a copy, so that a pixel coloured in this pass never colours the next one.
    const auto rows = static_cast<std::size_t>(height);
    const auto pitch = static_cast<std::size_t>(pitchBytes);
    // Copies whole rows, padding included, so the buffer must hold height * pitchBytes bytes.
    const std::vector<std::uint8_t> source(rgba, rgba + rows * pitch);
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x) * 4u; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t here = at(x, y);
            if (source[here + 3] != 0) continue;
            unsigned sum[3] = {0, 0, 0};
            unsigned count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // Skips the pixel itself and whatever lies beyond the picture's edges.
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const std::size_t there = at(nx, ny);
                    if (source[there + 3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += source[there + static_cast<std::size_t>(c)];
                    ++count;
                }
            }
            // Pixels with no visible neighbour keep their colour, so the bleed reaches just one
            // pixel out.
            if (count == 0) continue;
            // Integer division rounds down: neighbours of 100 and 201 give 301 / 2 = 150.
            for (int c = 0; c < 3; ++c) rgba[here + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
}

}  // namespace engine
