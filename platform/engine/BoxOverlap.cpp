/*
 * Answers pairs of axis-aligned boxes directly and passes other pairs on to Box2D.
 */
#include "platform/engine/BoxOverlap.h"

namespace engine {

bool ShapesOverlap(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                   const b2Transform& xfB) {
    // The type check makes the casts valid. A polygon has a single child, so the short path can
    // drop the child indices.
    if (a.m_type == b2Shape::e_polygon && b.m_type == b2Shape::e_polygon) {
        const auto& polygonA = static_cast<const b2PolygonShape&>(a);
        const auto& polygonB = static_cast<const b2PolygonShape&>(b);
        if (IsAxisBox(polygonA) && IsAxisBox(polygonB)) return BoxesOverlap(polygonA, xfA, polygonB, xfB);
    }
    return b2TestOverlap(&a, childA, &b, childB, xfA, xfB);
}

}  // namespace engine
