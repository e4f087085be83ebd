/*
 * Cleans an outline, rejects one without area or with crossing edges, and otherwise cuts it into
 * triangles that are merged back into larger convex pieces. The steps depend on their order:
 * CleanOutline makes the points counter-clockwise, which the turn and inside tests rely on. Pieces
 * carry copies of the polygon's corners, so neighbours are found by comparing points.
 */
#include "platform/engine/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPointEpsilon = 1e-4f;

// Sums the cross products of successive corners; the result is positive for a counter-clockwise
// outline and negative for a clockwise one.
float SignedArea(const std::vector<Vector2>& points) {
    float twiceArea = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        twiceArea += Vector2::Cross(a, b);
    }
    return twiceArea * 0.5f;
}

// Positive when a -> b -> c turns left; scaled so that the tolerance does not depend on
// the edge lengths.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 ab = b - a;
    const Vector2 bc = c - b;
    const float lengths = ab.Magnitude() * bc.Magnitude();
    // This is the sine of the angle turned: a square left corner gives 1 whether its edges are 0.1
    // or 100 long. An edge of no length gives 0 and so counts as flat.
    return lengths > 0.0f ? Vector2::Cross(ab, bc) / lengths : 0.0f;
}

constexpr float kTurnEpsilon = 1e-5f;

// Works only for a counter-clockwise triangle, where an inside point lies to the left of all three
// edges.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Points on an edge count as inside: a vertex touching the ear would make it unsafe.
    const float d1 = Vector2::Cross(b - a, p - a);
    const float d2 = Vector2::Cross(c - b, p - b);
    const float d3 = Vector2::Cross(a - c, p - c);
    return d1 >= -1e-7f && d2 >= -1e-7f && d3 >= -1e-7f;
}

// Needs a counter-clockwise polygon of at least 3 points. Each clip removes one corner, so n
// points give n - 2 triangles: a hexagon takes three clips and leaves a fourth triangle.
std::optional<std::vector<std::vector<Vector2>>> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::size_t> remaining(polygon.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::vector<std::vector<Vector2>> triangles;

    while (remaining.size() > 3) {
        bool clipped = false;
        const std::size_t count = remaining.size();
        for (std::size_t i = 0; i < count && !clipped; ++i) {
            const Vector2 a = polygon[remaining[(i + count - 1) % count]];
            const Vector2 b = polygon[remaining[i]];
            const Vector2 c = polygon[remaining[(i + 1) % count]];
            if (Turn(a, b, c) <= kTurnEpsilon) continue;  // reflex or flat: not an ear
            bool blocked = false;
            for (std::size_t j = 0; j < count && !blocked; ++j) {
                const Vector2 p = polygon[remaining[j]];
                // The ear's own corners lie on its edges and would otherwise block it.
                if (p == a || p == b || p == c) continue;
                blocked = InsideTriangle(p, a, b, c);
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return std::nullopt;  // no ear left: the outline crosses itself
    }
    triangles.push_back({polygon[remaining[0]], polygon[remaining[1]], polygon[remaining[2]]});
    return triangles;
}

// Index of the directed edge from -> to in a piece, or -1.
int FindEdge(const std::vector<Vector2>& piece, Vector2 from, Vector2 to) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == from && piece[(i + 1) % piece.size()] == to) return static_cast<int>(i);
    }
    return -1;
}

// Joins two counter-clockwise pieces along a shared edge: p runs a -> b, q runs b -> a.
std::vector<Vector2> Join(const std::vector<Vector2>& p, std::size_t edgeInP, const std::vector<Vector2>& q,
                          std::size_t edgeInQ) {
    // The result has p.size() + q.size() - 2 points. Triangles a b c and b a d, both with their
    // shared edge at index 0, give b c a, then d.
    std::vector<Vector2> joined;
    // Walk p from b around to a.
    for (std::size_t k = 1; k <= p.size(); ++k) joined.push_back(p[(edgeInP + k) % p.size()]);
    // Then q strictly between a and b.
    for (std::size_t k = 2; k < q.size(); ++k) joined.push_back(q[(edgeInQ + k) % q.size()]);
    return joined;
}

// Makes the first merge that works and returns at once, since the erase shifts the pieces behind
// it and ends the use of p.
bool TryMergeOnce(std::vector<std::vector<Vector2>>& pieces, std::size_t maxVertices) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const auto& p = pieces[i];
            for (std::size_t e = 0; e < p.size(); ++e) {
                const int edgeInQ = FindEdge(pieces[j], p[(e + 1) % p.size()], p[e]);
                if (edgeInQ < 0) continue;
                // Cleaning comes before the size test because a corner may have become straight in
                // the join and no longer counts towards maxVertices.
                std::vector<Vector2> merged = CleanOutline(Join(p, e, pieces[j], static_cast<std::size_t>(edgeInQ)));
                if (merged.size() < 3 || merged.size() > maxVertices || !IsConvex(merged)) continue;
                pieces[i] = std::move(merged);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                return true;
            }
        }
    }
    return false;
}

// Two segments cross when each has its ends on opposite sides of the other. A zero means an end
// touches the other's line, which does not count as crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const float d1 = Vector2::Cross(b - a, c - a);
    const float d2 = Vector2::Cross(b - a, d - a);
    const float d3 = Vector2::Cross(d - c, a - c);
    const float d4 = Vector2::Cross(d - c, b - c);
    return ((d1 > 0.0f) != (d2 > 0.0f)) && ((d3 > 0.0f) != (d4 > 0.0f)) && d1 != 0.0f && d2 != 0.0f &&
           d3 != 0.0f && d4 != 0.0f;
}

// True when no two edges that do not share a corner cross each other.
bool IsSimple(const std::vector<Vector2>& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n])) return false;
        }
    }
    return true;
}

}  // namespace

std::vector<Vector2> CleanOutline(const std::vector<Vector2>& outline) {
    std::vector<Vector2> points;
    for (Vector2 p : outline) {
        if (points.empty() || (p - points.back()).SqrMagnitude() > kPointEpsilon * kPointEpsilon) points.push_back(p);
    }
    // The loop above compares only with the point before, so an outline that repeats its first
    // point at the end is closed here.
    while (points.size() > 1 && (points.front() - points.back()).SqrMagnitude() <= kPointEpsilon * kPointEpsilon) {
        points.pop_back();
    }
    bool removed = true;
    // Removing a point gives its neighbours a new turn, and the index then skips the point that
    // moved into its place, so passes repeat until one removes nothing.
    while (removed && points.size() >= 3) {
        removed = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            const Vector2 a = points[(i + points.size() - 1) % points.size()];
            const Vector2 c = points[(i + 1) % points.size()];
            // The dot product tells a straight run from a reversal, as both have a turn of 0. In
            // (0,0), (1,0), (2,0) the middle point gives 1 and goes; in (0,0), (2,0), (1,0) it
            // gives -2 and stays.
            if (std::fabs(Turn(a, points[i], c)) <= kTurnEpsilon && Vector2::Dot(points[i] - a, c - points[i]) >= 0.0f) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    if (points.size() >= 3 && SignedArea(points) < 0.0f) std::reverse(points.begin(), points.end());
    return points;
}

// Looks only at the turns, allowing flat corners, so it says nothing about edges that cross.
bool IsConvex(const std::vector<Vector2>& counterClockwise) {
    const std::size_t n = counterClockwise.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (Turn(counterClockwise[i], counterClockwise[(i + 1) % n], counterClockwise[(i + 2) % n]) < -kTurnEpsilon) {
            return false;
        }
    }
    return true;
}

std::optional<std::vector<std::vector<Vector2>>> DecomposeConvex(const std::vector<Vector2>& outline,
                                                                 std::size_t maxVertices) {
    const std::vector<Vector2> polygon = CleanOutline(outline);
    if (polygon.size() < 3 || std::fabs(SignedArea(polygon)) < 1e-8f) return std::nullopt;
    // This has to come before the convex shortcut: a five-pointed star drawn in one stroke turns
    // left at every corner and would pass IsConvex.
    if (!IsSimple(polygon)) return std::nullopt;
    if (polygon.size() <= maxVertices && IsConvex(polygon)) return std::vector<std::vector<Vector2>>{polygon};

    auto pieces = Triangulate(polygon);
    if (!pieces) return std::nullopt;
    // Each merge leaves one piece fewer, so the loop ends.
    while (TryMergeOnce(*pieces, maxVertices)) {
    }
    return pieces;
}

}  // namespace engine
