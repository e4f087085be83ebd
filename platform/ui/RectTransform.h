// Where a user-interface element sits inside its parent's rectangle, in canvas pixels
// (the logical screen, 1280 x 720 or wider or taller, origin top-left, y down). Anchors are fractions of the parent's
// rectangle: equal anchors pin the element to a point, different ones stretch it with the parent. The object's local
// scale grows or shrinks the element about its pivot, children included.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/DrawList.h"

namespace engine {

class Engine;

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};       // fraction of the element's own size
    Vector2 anchoredPosition{};      // pixels from the anchor point to the pivot
    Vector2 sizeDelta{100.0f, 100.0f};  // the size less the stretched anchor span
    // Laid out in the part of the parent that lies inside the screen's safe area, so that a
    // notch or rounded corner covers none of it (controls along the edges, panels' frames).
    bool fitSafeArea = false;

    // Pinned to a point of the parent (e.g. {1, 0} = top-right corner) with a size.
    void Pin(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction);
    void Pin(Vector2 anchor, Vector2 position, Vector2 size) { Pin(anchor, position, size, anchor); }
    // Stretched over the parent, inset by margins (pixels) on each side.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The laid-out rectangle, before any scale.
    RectF rect() const;
    // The rectangle as drawn: scales of this element and its ancestors applied.
    RectF canvasRect() const;
    // A laid-out point of this element as drawn on the canvas.
    Vector2 ToCanvas(Vector2 layoutPoint) const;

    // The rectangle of the parent element, or the whole screen at the root; for an element
    // that fits the safe area, only the part of it inside the safe area.
    static RectF ParentRect(const Component& element);
    // The whole logical screen.
    static RectF CanvasBounds(Engine& engine);
};

}  // namespace engine
