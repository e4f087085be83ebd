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

// A unit normal along an axis, as Box2D computes them for boxes that are not turned.
inline bool IsAxisNormal(const b2Vec2& n) {
    return (n.x == 0.0f && std::fabs(n.y) == 1.0f) || (n.y == 0.0f && std::fabs(n.x) == 1.0f);
}

// Whether a polygon is a box along the axes in its own frame. Box2D's polygons are strictly
// convex, so four edges that all face along the axes face the four ways: a rectangle.
inline bool IsAxisBox(const b2PolygonShape& polygon) {
    return polygon.m_count == 4 && IsAxisNormal(polygon.m_normals[0]) && IsAxisNormal(polygon.m_normals[1]) &&
           IsAxisNormal(polygon.m_normals[2]) && IsAxisNormal(polygon.m_normals[3]);
}

// The core box of a box along the axes (IsAxisBox) placed by a transform that does not turn it.
inline bool PlacedCoreBox(const b2PolygonShape& box, const b2Transform& xf, CoreBox& core) {
    if (xf.q.s != 0.0f || xf.q.c != 1.0f) return false;
    const b2Vec2* v = box.m_vertices;
    const b2Vec2 lower(std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x)),
                       std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y)));
    const b2Vec2 upper(std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x)),
                       std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y)));
    // What b2Mul gives for each corner without rotation: c * x - s * y + p is exactly x + p.
    core.lower = lower + xf.p;
    core.upper = upper + xf.p;
    return true;
}

// The core box of a polygon placed by a transform, when it is a box along the axes that the
// transform does not turn.
inline bool AxisCoreBox(const b2PolygonShape& polygon, const b2Transform& xf, CoreBox& core) {
    return IsAxisBox(polygon) && PlacedCoreBox(polygon, xf, core);
}

enum class BoxVerdict { Apart, Overlap, Unsure };

// Two core boxes with skins of these radii. b2TestOverlap measures the distance between the
// cores (along an axis, or corner to corner across a diagonal gap) and counts the shapes as
// overlapping while it is less than the two skins plus a rounding hair. Right at that edge its
// own rounding decides, so gaps within a hair of it are left to it (Unsure).
inline BoxVerdict AxisBoxesOverlap(const CoreBox& a, float radiusA, const CoreBox& b, float radiusB) {
    const float gapX = std::max(std::max(b.lower.x - a.upper.x, a.lower.x - b.upper.x), 0.0f);
    const float gapY = std::max(std::max(b.lower.y - a.upper.y, a.lower.y - b.upper.y), 0.0f);
    const float reach = radiusA + radiusB;
    const float gapSquared = gapX * gapX + gapY * gapY;
    if (gapSquared == 0.0f && reach > 0.0f) return BoxVerdict::Overlap;  // the cores meet
    // GJK rounds with the size of the coordinates: far from the origin the unsure band widens.
    const float scale = std::max(std::max(std::fabs(a.lower.x), std::fabs(a.upper.x)),
                                 std::max(std::fabs(a.lower.y), std::fabs(a.upper.y)));
    const float band = std::min(1e-4f + 4e-6f * scale, 0.5f * reach);
    const float inner = reach - band;
    const float outer = reach + band;
    if (gapSquared < inner * inner) return BoxVerdict::Overlap;
    if (gapSquared > outer * outer) return BoxVerdict::Apart;
    return BoxVerdict::Unsure;  // also for coordinates that are not numbers
}

// b2TestOverlap's answer for two boxes along the axes in their own frames (IsAxisBox), worked
// out directly unless a transform turns one or the gap is too close to call.
// Inline: trigger contacts ask it for nearly every pair in every step.
inline bool BoxesOverlap(const b2PolygonShape& a, const b2Transform& xfA, const b2PolygonShape& b,
                         const b2Transform& xfB) {
    CoreBox boxA;
    CoreBox boxB;
    if (PlacedCoreBox(a, xfA, boxA) && PlacedCoreBox(b, xfB, boxB)) {
        const BoxVerdict verdict = AxisBoxesOverlap(boxA, a.m_radius, boxB, b.m_radius);
        if (verdict != BoxVerdict::Unsure) return verdict == BoxVerdict::Overlap;
    }
    return b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
}

// b2PolygonShape::ComputeAABB, inline, with the same sums: a moved body's boxes are worked out
// at every step, and the virtual call into Box2D costs as much as the sums.
inline b2AABB PolygonBounds(const b2PolygonShape& polygon, const b2Transform& xf) {
    b2Vec2 lower = b2Mul(xf, polygon.m_vertices[0]);
    b2Vec2 upper = lower;
    for (int32 i = 1; i < polygon.m_count; ++i) {
        const b2Vec2 v = b2Mul(xf, polygon.m_vertices[i]);
        lower = b2Min(lower, v);
        upper = b2Max(upper, v);
    }
    const b2Vec2 r(polygon.m_radius, polygon.m_radius);
    return {lower - r, upper + r};
}

// b2TestOverlap's answer for two children of shapes, the boxes along the axes worked out directly.
bool ShapesOverlap(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                   const b2Transform& xfB);

}  // namespace engine
