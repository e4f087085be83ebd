// Gives fully clear pixels next to a sprite the colour of their visible neighbours. Atlas
// pages store straight alpha with black in clear pixels; filtering between such a pixel
// and the sprite's edge would darken the edge, a thin dark fringe on every scaled sprite.
// After this pass the filter blends towards the sprite's own colour instead.
#pragma once

#include <cstdint>

namespace engine {

// `rgba`: 4 bytes a pixel in the order red, green, blue, alpha; rows `pitchBytes` apart.
void BleedColourIntoClearPixels(std::uint8_t* rgba, int width, int height, int pitchBytes);

}  // namespace engine
