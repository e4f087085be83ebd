// Rays against a static piece that is a box along the axes, as most pieces of a level are,
// from the box's own corners: the segment is clipped by each edge's half-plane in turn, the
// edges taken in the order a convex polygon lists them counter-clockwise from its lowest right
// corner, so that a ray through a corner names the edge a polygon cast names.
#pragma once

#include <array>
#include <box2d/b2_collision.h>

#include "platform/engine/BoxOverlap.h"

namespace engine {

class AxisBoxRay final {
public:
    AxisBoxRay() = default;
    explicit AxisBoxRay(const CoreBox& box);

    // The part of the segment p1 to p2 up to maxFraction that first enters the box: the edges
    // clip it in the polygon's order, so ties name the same edge as the polygon cast does.
    bool Cast(b2Vec2 p1, b2Vec2 p2, float maxFraction, b2RayCastOutput& output) const {
        const b2Vec2 d = p2 - p1;
        // Nearly every ray runs along an axis (a body's probes).
        if (d.x == 0.0f) return CastAlong(p1.y, d.y, p1.x, yEdges_, xSpan_, maxFraction, output);
        if (d.y == 0.0f) return CastAlong(p1.x, d.x, p1.y, xEdges_, ySpan_, maxFraction, output);
        Clip clip{maxFraction};
        for (const Edge& edge : edges_) {
            if (!clip.By(edge, edge.alongY ? p1.y : p1.x, edge.alongY ? d.y : d.x)) return false;
        }
        return clip.Report(output);
    }

    // The x extent a ray along the y axis must start within to meet the box (CastAlong's
    // test across it, bounds included).
    float lowestX() const { return xSpan_.lower; }
    float highestX() const { return xSpan_.upper; }

private:
    // One edge: the axis its normal lies on, the normal's sign there, the edge's coordinate on
    // that axis, and the normal itself.
    struct Edge {
        float sign = 1.0f;
        float offset = 0.0f;
        bool alongY = false;
        b2Vec2 normal{0.0f, 0.0f};
    };
    using Pair = std::array<Edge, 2>;
    // The box's extent on one axis: the offsets of its two edges there.
    struct Span {
        float lower = 0.0f;
        float upper = 0.0f;
    };

    // The segment as the edges have clipped it so far.
    struct Clip {
        float upper;
        float lower = 0.0f;
        const Edge* entered = nullptr;  // the edge where the segment last came in

        // Clips by one edge, given the segment's start and extent on the axis of its normal;
        // false once the segment is certain to miss.
        bool By(const Edge& edge, float start, float delta) {
            const float numerator = edge.sign * (edge.offset - start);
            const float denominator = edge.sign * delta;
            if (denominator == 0.0f) {
                if (numerator < 0.0f) return false;  // along this edge, outside it
            } else if (denominator < 0.0f && numerator < lower * denominator) {
                lower = numerator / denominator;
                entered = &edge;
            } else if (denominator > 0.0f && numerator < upper * denominator) {
                upper = numerator / denominator;
            }
            return !(upper < lower);
        }
        bool Report(b2RayCastOutput& output) const {
            if (entered == nullptr) return false;
            output.fraction = lower;
            output.normal = entered->normal;
            return true;
        }
    };

    // A segment along one axis. The two edges beside it face across it: their denominators
    // are zero, and they only tell whether it runs outside them (whether the edge's signed
    // distance, sign * (offset - across), is below zero, which is the offset lying on the wrong
    // side of the segment's line). Of the two it crosses, one may let it in and the other out,
    // each tested against the untouched start or end of the segment whatever the order, so the
    // polygon's order gives nothing to keep.
    static bool CastAlong(float start, float delta, float across, const Pair& crossed, const Span& beside,
                          float maxFraction, b2RayCastOutput& output) {
        if (beside.upper < across || beside.lower > across) return false;
        Clip clip{maxFraction};
        for (const Edge& edge : crossed) {
            if (!clip.By(edge, start, delta)) return false;
        }
        return clip.Report(output);
    }

    std::array<Edge, 4> edges_{};  // in the polygon's order
    Pair xEdges_{};                // the two whose normals lie on the x axis, in that order
    Pair yEdges_{};
    Span xSpan_{};
    Span ySpan_{};
};

}  // namespace engine
