// Whether two boxes along the axes overlap, as Box2D's b2TestOverlap counts it (shapes within
// their skins of each other touch), answered from the boxes' own corners without Box2D's
// distance loop. Trigger boxes against walking bodies and the level's blocks are nearly every
// pair; right at the edge of the skins the answer is left to b2TestOverlap (Unsure).
#pragma once

#include <box2d/box2d.h>
#include <optional>
#include <vector>

namespace engine {

// A box along the axes without the skin Box2D puts around polygons.
struct CoreBox {
    b2Vec2 lower;
    b2Vec2 upper;

    CoreBox Shifted(b2Vec2 by) const { return {lower + by, upper + by}; }
};

// The core box of a polygon's corners when they are the four corners of a box along the
// axes (in any order); nothing for any other polygon.
std::optional<CoreBox> AxisCoreOf(const std::vector<b2Vec2>& corners);

enum class BoxVerdict { Apart, Overlap, Unsure };

// Two core boxes with skins of these radii. b2TestOverlap measures the distance between the
// cores (along an axis, or corner to corner across a diagonal gap) and counts the shapes as
// overlapping while it is less than the two skins plus a rounding hair. Right at that edge its
// own rounding decides, so gaps within a band around it are left to it.
BoxVerdict AxisBoxesOverlap(const CoreBox& a, float radiusA, const CoreBox& b, float radiusB);

}  // namespace engine
