// Where the game's logical picture sits in a window of any shape: the largest area of the
// logical aspect that fits, centred, with bars on the two other sides (none when the logical
// screen was given the window's shape, ScreenShape). Drawing maps logical
// rectangles into the window with it and the input maps pointers back, so both agree on
// every window size. Pure arithmetic: a value, made afresh whenever the window changes.
#pragma once

#include <optional>

#include "platform/engine/Vector.h"
#include "platform/render/DrawList.h"

namespace engine {

class Letterbox final {
public:
    static constexpr float kLogicalWidth = 1280.0f;
    static constexpr float kLogicalHeight = 720.0f;

    // A window of this many pixels (or points: the unit of the window coordinates that will
    // be mapped). A window with no area maps every point to the bars.
    Letterbox(int windowWidth, int windowHeight, float logicalWidth = kLogicalWidth,
              float logicalHeight = kLogicalHeight);

    // Window pixels per logical pixel.
    float scale() const { return scale_; }
    // The picture's rectangle in window pixels; its top-left corner is on a whole pixel.
    const RectF& area() const { return area_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    // Whether the picture fills the window, so there are no bars to paint.
    bool FillsWindow() const;

    // The logical point under a window point, or nothing when the point is in the bars.
    std::optional<Vector2> ToLogical(Vector2 window) const;
    // The same, with a point in the bars moved to the nearest edge of the picture.
    Vector2 ToLogicalClamped(Vector2 window) const;
    Vector2 ToWindow(Vector2 logical) const;
    RectF ToWindow(const RectF& logical) const;

private:
    int windowWidth_;
    int windowHeight_;
    float logicalWidth_;
    float logicalHeight_;
    float scale_ = 0.0f;
    RectF area_{};
};

}  // namespace engine
