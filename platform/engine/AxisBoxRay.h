// Rays against a static piece that is a box along the axes, as most pieces of a level are:
// Box2D's polygon cast (with the identity transform, as static pieces are stored in world
// coordinates) without the products whose other factor is zero. Leaving those out changes no
// value, at most the sign of a zero, and the cast reads four small edges instead of the shape.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <array>

namespace engine {

class AxisBoxRay final {
public:
    // Whether a polygon is a box whose normals are exactly the unit axes (as Box2D computes
    // them for most boxes); `box` describes it if so.
    static bool Describe(const b2PolygonShape& polygon, AxisBoxRay& box);

    // The part of the segment p1 to p2 up to maxFraction that first enters the box: the edges
    // clip it in the polygon's order, so ties name the same edge as the polygon cast does.
    bool Cast(b2Vec2 p1, b2Vec2 p2, float maxFraction, b2RayCastOutput& output) const {
        const b2Vec2 d = p2 - p1;
        float lower = 0.0f;
        float upper = maxFraction;
        int entered = -1;  // the edge where the segment last came in
        for (int i = 0; i < 4; ++i) {
            const Edge& edge = edges_[static_cast<std::size_t>(i)];
            const float start = edge.alongY ? p1.y : p1.x;
            const float delta = edge.alongY ? d.y : d.x;
            const float numerator = edge.sign * (edge.offset - start);
            const float denominator = edge.sign * delta;
            if (denominator == 0.0f) {
                if (numerator < 0.0f) return false;  // along this edge, outside it
            } else if (denominator < 0.0f && numerator < lower * denominator) {
                lower = numerator / denominator;
                entered = i;
            } else if (denominator > 0.0f && numerator < upper * denominator) {
                upper = numerator / denominator;
            }
            if (upper < lower) return false;
        }
        if (entered < 0) return false;
        output.fraction = lower;
        output.normal = normals_[static_cast<std::size_t>(entered)];
        return true;
    }

private:
    // One edge: the axis its normal lies on, the normal's sign there and the edge's
    // coordinate on that axis.
    struct Edge {
        float sign = 1.0f;
        float offset = 0.0f;
        bool alongY = false;
    };
    std::array<Edge, 4> edges_{};
    std::array<b2Vec2, 4> normals_{};
};

}  // namespace engine
