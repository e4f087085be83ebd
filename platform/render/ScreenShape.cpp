/*
 * Clamps the window's aspect, then holds one side at the reference and stretches the other: a
 * square window is held at 4:3 and gives 1280 x 960.
 */
#include "platform/render/ScreenShape.h"

#include <algorithm>

#include "platform/render/Graphics.h"

namespace engine {

Vector2 ScreenShape::LogicalSize(int windowWidth, int windowHeight) {
    constexpr float kWidth = Graphics::kLogicalWidth;
    constexpr float kHeight = Graphics::kLogicalHeight;
    // Must come before the division by the height.
    if (windowWidth <= 0 || windowHeight <= 0) return {kWidth, kHeight};
    const float aspect =
        std::clamp(static_cast<float>(windowWidth) / static_cast<float>(windowHeight), kNarrowest, kWidest);
    if (aspect >= kWidth / kHeight) return {kHeight * aspect, kHeight};
    return {kWidth, kWidth / aspect};
}

}  // namespace engine
