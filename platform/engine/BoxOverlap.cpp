#include "platform/engine/BoxOverlap.h"

namespace engine {

bool ShapesOverlap(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                   const b2Transform& xfB) {
    CoreBox boxA;
    CoreBox boxB;
    if (a.m_type == b2Shape::e_polygon && b.m_type == b2Shape::e_polygon &&
        AxisCoreBox(static_cast<const b2PolygonShape&>(a), xfA, boxA) &&
        AxisCoreBox(static_cast<const b2PolygonShape&>(b), xfB, boxB)) {
        const BoxVerdict verdict = AxisBoxesOverlap(boxA, a.m_radius, boxB, b.m_radius);
        if (verdict != BoxVerdict::Unsure) return verdict == BoxVerdict::Overlap;
    }
    return b2TestOverlap(&a, childA, &b, childB, xfA, xfB);
}

}  // namespace engine
