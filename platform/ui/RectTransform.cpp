/*
 * Nothing is cached here: rect() asks ParentRect(), which asks the parent's rect(), and so on up
 * to the canvas bounds. Scale stays out of that walk. ToCanvas() climbs the same chain a second
 * time, applying each element's local scale about its own pivot, and canvasRect() sends two
 * opposite corners through it. A changed anchor or scale therefore shows in the very next call, at
 * a cost that grows with the depth of the tree.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"

namespace engine {
namespace {

// Looks at the direct parent only: if that object has no RectTransform the result is null, and the
// element is laid out against the whole canvas.
const RectTransform* ParentElement(const Component& element) {
    const Transform* parent = element.transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void RectTransform::Pin(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotFraction;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, left 10 and right 30 give a size of -40 and a position of -10: the
    // element is 160 wide with its pivot at 90, so it runs from 10 to 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

RectF RectTransform::CanvasBounds(Engine& engine) { return Graphics::Of(engine).screenRect(); }

RectF RectTransform::ParentRect(const Component& element) {
    const RectTransform* parent = ParentElement(element);
    RectF area = parent != nullptr ? parent->rect() : CanvasBounds(element.engine());
    const auto* self = dynamic_cast<const RectTransform*>(&element);
    if (self == nullptr) self = element.gameObject().GetComponent<RectTransform>();
    if (self == nullptr || !self->fitSafeArea) return area;
    const RectF safe = Graphics::Of(element.engine()).safeRect();
    const float left = std::max(area.x, safe.x);
    const float top = std::max(area.y, safe.y);
    const float right = std::min(area.x + area.w, safe.x + safe.w);
    const float bottom = std::min(area.y + area.h, safe.y + safe.h);
    // Areas that do not overlap give a zero size, never a negative one.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

RectF RectTransform::rect() const {
    const RectF parent = ParentRect(*this);
    const float minX = parent.x + anchorMin.x * parent.w;
    const float maxX = parent.x + anchorMax.x * parent.w;
    const float minY = parent.y + anchorMin.y * parent.h;
    const float maxY = parent.y + anchorMax.y * parent.h;
    const float width = (maxX - minX) + sizeDelta.x;
    const float height = (maxY - minY) + sizeDelta.y;
    // The pivot is placed at its own fraction of the anchor span; with equal anchors the span is
    // zero and only the anchor point counts.
    const float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Vector2 RectTransform::ToCanvas(Vector2 layoutPoint) const {
    // Scale about this element's pivot, then let the parent place the result.
    const RectF laid = rect();
    const Vector2 pivotPoint{laid.x + laid.w * pivot.x, laid.y + laid.h * pivot.y};
    const Vector3 scale = transform().localScale();
    const Vector2 scaled{pivotPoint.x + (layoutPoint.x - pivotPoint.x) * scale.x,
                         pivotPoint.y + (layoutPoint.y - pivotPoint.y) * scale.y};
    const RectTransform* parent = ParentElement(*this);
    return parent != nullptr ? parent->ToCanvas(scaled) : scaled;
}

RectF RectTransform::canvasRect() const {
    const RectF laid = rect();
    const Vector2 a = ToCanvas({laid.x, laid.y});
    const Vector2 b = ToCanvas({laid.x + laid.w, laid.y + laid.h});
    // A negative scale swaps the corners, so they are put in order again here.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace engine
