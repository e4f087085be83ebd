#include <gtest/gtest.h>

#include <array>

#include "platform/sdl/AlphaBleed.h"

namespace {

TEST(AlphaBleed, ClearNeighboursTakeTheVisibleColourAndStayClear) {
    // A 3 x 2 picture: one red opaque pixel in the middle of the top row, the rest clear black.
    std::array<std::uint8_t, 3 * 2 * 4> pixels{};
    pixels[4 + 0] = 200;
    pixels[4 + 3] = 255;
    // And a half-transparent blue one at the bottom right.
    pixels[20 + 2] = 100;
    pixels[20 + 3] = 128;
    engine::BleedColourIntoClearPixels(pixels.data(), 3, 2, 12);
    // Top left touches only the red pixel.
    EXPECT_EQ(pixels[0], 200);
    EXPECT_EQ(pixels[2], 0);
    EXPECT_EQ(pixels[3], 0);
    // Bottom middle touches both: their average.
    EXPECT_EQ(pixels[16 + 0], 100);
    EXPECT_EQ(pixels[16 + 2], 50);
    EXPECT_EQ(pixels[16 + 3], 0);
    // Visible pixels are left exactly as they were.
    EXPECT_EQ(pixels[4 + 0], 200);
    EXPECT_EQ(pixels[20 + 2], 100);
    EXPECT_EQ(pixels[20 + 3], 128);
}

}  // namespace
