// Whether two shapes overlap, as Box2D's b2TestOverlap answers it, without its GJK distance
// loop for the pair met nearly every time: two boxes along the axes, placed without rotation
// (trigger boxes against walking bodies and the level's blocks).
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A box along the axes in world coordinates, without the skin Box2D puts around polygons.
struct CoreBox {
    b2Vec2 lower;
    b2Vec2 upper;
};

// The core box of a shape placed by a transform, when the shape is a box along the axes and
// the transform does not rotate it.
inline bool AxisCoreBox(const b2PolygonShape& polygon, const b2Transform& xf, CoreBox& box) {
    if (xf.q.s != 0.0f || xf.q.c != 1.0f || polygon.m_count != 4) return false;
    // Four edges facing the four ways along the axes: a rectangle.
    unsigned facing = 0;
    for (int32 i = 0; i < 4; ++i) {
        const b2Vec2& n = polygon.m_normals[i];
        if (n.y == 0.0f && n.x == 1.0f) facing |= 1u;
        if (n.y == 0.0f && n.x == -1.0f) facing |= 2u;
        if (n.x == 0.0f && n.y == 1.0f) facing |= 4u;
        if (n.x == 0.0f && n.y == -1.0f) facing |= 8u;
    }
    if (facing != 15u) return false;
    b2Vec2 lower = polygon.m_vertices[0];
    b2Vec2 upper = lower;
    for (int32 i = 1; i < 4; ++i) {
        lower = b2Min(lower, polygon.m_vertices[i]);
        upper = b2Max(upper, polygon.m_vertices[i]);
    }
    // What b2Mul gives for each corner without rotation: c * x - s * y + p is exactly x + p.
    box.lower = lower + xf.p;
    box.upper = upper + xf.p;
    return true;
}

enum class BoxVerdict { Apart, Overlap, Unsure };

// Two core boxes with skins of these radii. b2TestOverlap measures the distance between the
// cores (along an axis, or corner to corner across a diagonal gap) and counts the shapes as
// overlapping while it is less than the two skins plus a rounding hair. Right at that edge its
// own rounding decides, so gaps within a hair of it are left to it (Unsure).
inline BoxVerdict AxisBoxesOverlap(const CoreBox& a, float radiusA, const CoreBox& b, float radiusB) {
    const float gapX = std::max({b.lower.x - a.upper.x, a.lower.x - b.upper.x, 0.0f});
    const float gapY = std::max({b.lower.y - a.upper.y, a.lower.y - b.upper.y, 0.0f});
    const float reach = radiusA + radiusB;
    // GJK rounds with the size of the coordinates: far from the origin the unsure band widens.
    const float scale = std::max({std::fabs(a.lower.x), std::fabs(a.upper.x), std::fabs(a.lower.y),
                                  std::fabs(a.upper.y)});
    const float band = std::min(1e-4f + 4e-6f * scale, 0.5f * reach);
    const float inner = reach - band;
    const float outer = reach + band;
    const float gapSquared = gapX * gapX + gapY * gapY;
    if (gapSquared < inner * inner) return BoxVerdict::Overlap;
    if (gapSquared > outer * outer) return BoxVerdict::Apart;
    return BoxVerdict::Unsure;  // also for coordinates that are not numbers
}

// b2TestOverlap's answer for two children of shapes, the boxes along the axes worked out directly.
bool ShapesOverlap(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                   const b2Transform& xfB);

}  // namespace engine
