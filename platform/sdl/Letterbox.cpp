/*
 * Fits the logical picture into the window once, in the constructor, and leaves a scale and an
 * offset rectangle. The mappings then only multiply and add, or subtract and divide, with those
 * two. A scale of 0 marks a window or picture without area, and both mappings to logical points
 * test it before dividing.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight, float logicalWidth, float logicalHeight)
    : windowWidth_(std::max(windowWidth, 0)),
      windowHeight_(std::max(windowHeight, 0)),
      logicalWidth_(logicalWidth),
      logicalHeight_(logicalHeight) {
    if (windowWidth_ == 0 || windowHeight_ == 0 || logicalWidth <= 0.0f || logicalHeight <= 0.0f) return;
    const auto width = static_cast<float>(windowWidth_);
    const auto height = static_cast<float>(windowHeight_);
    // The tighter side decides: 1280x720 in a 1000x1000 window gives min(0.781, 1.389) = 0.78125,
    // so the area is 1000 x 562.5 and its top is floor(218.75) = 218.
    scale_ = std::min(width / logicalWidth, height / logicalHeight);
    const float areaWidth = logicalWidth * scale_;
    const float areaHeight = logicalHeight * scale_;
    // Whole-pixel offsets keep the picture's edges sharp; the bars differ by at most a pixel.
    area_ = {std::floor((width - areaWidth) * 0.5f), std::floor((height - areaHeight) * 0.5f), areaWidth, areaHeight};
}

bool Letterbox::FillsWindow() const {
    // The half pixel of slack absorbs float rounding in the scaled size.
    return scale_ > 0.0f && area_.x <= 0.0f && area_.y <= 0.0f && area_.w >= static_cast<float>(windowWidth_) - 0.5f &&
           area_.h >= static_cast<float>(windowHeight_) - 0.5f;
}

std::optional<Vector2> Letterbox::ToLogical(Vector2 window) const {
    if (scale_ <= 0.0f || !area_.Contains(window.x, window.y)) return std::nullopt;
    // A point on the last pixel row may round to the far edge; keep it inside.
    return Vector2{std::min((window.x - area_.x) / scale_, std::nextafter(logicalWidth_, 0.0f)),
                   std::min((window.y - area_.y) / scale_, std::nextafter(logicalHeight_, 0.0f))};
}

Vector2 Letterbox::ToLogicalClamped(Vector2 window) const {
    if (scale_ <= 0.0f) return {};
    // The upper bound is the largest float below the logical size, so a result is always strictly
    // less than the width or height.
    const float x = std::clamp((window.x - area_.x) / scale_, 0.0f, std::nextafter(logicalWidth_, 0.0f));
    const float y = std::clamp((window.y - area_.y) / scale_, 0.0f, std::nextafter(logicalHeight_, 0.0f));
    return {x, y};
}

Vector2 Letterbox::ToWindow(Vector2 logical) const {
    return {area_.x + logical.x * scale_, area_.y + logical.y * scale_};
}

RectF Letterbox::ToWindow(const RectF& logical) const {
    return {area_.x + logical.x * scale_, area_.y + logical.y * scale_, logical.w * scale_, logical.h * scale_};
}

}  // namespace engine
