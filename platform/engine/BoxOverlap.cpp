#include "platform/engine/BoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<CoreBox> AxisCoreOf(const std::vector<b2Vec2>& corners) {
    if (corners.size() != 4) return std::nullopt;
    CoreBox box{corners[0], corners[0]};
    for (const b2Vec2& corner : corners) {
        box.lower = b2Min(box.lower, corner);
        box.upper = b2Max(box.upper, corner);
    }
    if (!(box.lower.x < box.upper.x) || !(box.lower.y < box.upper.y)) return std::nullopt;
    // Each corner of the box exactly once.
    int seen = 0;
    for (const b2Vec2& corner : corners) {
        const bool onX = corner.x == box.lower.x || corner.x == box.upper.x;
        const bool onY = corner.y == box.lower.y || corner.y == box.upper.y;
        if (!onX || !onY) return std::nullopt;
        seen |= 1 << ((corner.x == box.upper.x ? 1 : 0) + (corner.y == box.upper.y ? 2 : 0));
    }
    if (seen != 0xF) return std::nullopt;
    return box;
}

BoxVerdict AxisBoxesOverlap(const CoreBox& a, float radiusA, const CoreBox& b, float radiusB) {
    const float gapX = std::max(std::max(b.lower.x - a.upper.x, a.lower.x - b.upper.x), 0.0f);
    const float gapY = std::max(std::max(b.lower.y - a.upper.y, a.lower.y - b.upper.y), 0.0f);
    const float reach = radiusA + radiusB;
    const float gapSquared = gapX * gapX + gapY * gapY;
    if (gapSquared == 0.0f && reach > 0.0f) return BoxVerdict::Overlap;  // the cores meet
    // The distance loop rounds with the size of the coordinates: far from the origin the
    // unsure band widens.
    const float scale = std::max(std::max(std::fabs(a.lower.x), std::fabs(a.upper.x)),
                                 std::max(std::fabs(a.lower.y), std::fabs(a.upper.y)));
    const float band = std::min(1e-4f + 4e-6f * scale, 0.5f * reach);
    const float inner = reach - band;
    const float outer = reach + band;
    if (gapSquared < inner * inner) return BoxVerdict::Overlap;
    if (gapSquared > outer * outer) return BoxVerdict::Apart;
    return BoxVerdict::Unsure;  // also for coordinates that are not numbers
}

}  // namespace engine
