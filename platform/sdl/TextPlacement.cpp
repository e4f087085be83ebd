#include "platform/sdl/TextPlacement.h"

#include <algorithm>

namespace engine {

RectF PlaceText(float textWidth, float textHeight, const RectF& box, TextAlign align) {
    if (textWidth <= 0.0f || textHeight <= 0.0f) return {box.x, box.y, 0.0f, 0.0f};
    // One factor for both sides keeps the letters' shape; a box of no size shows nothing.
    const float fit = std::min({1.0f, std::max(box.w, 0.0f) / textWidth, std::max(box.h, 0.0f) / textHeight});
    const float w = textWidth * fit;
    const float h = textHeight * fit;
    float x = box.x;
    if (align == TextAlign::Center) x = box.x + (box.w - w) * 0.5f;
    if (align == TextAlign::Right) x = box.x + box.w - w;
    return {x, box.y + (box.h - h) * 0.5f, w, h};
}

}  // namespace engine
