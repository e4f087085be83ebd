// Splits a simple polygon into convex pieces of at most a given number of vertices:
// ear clipping into triangles, then merging neighbours while the result stays convex.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Vector.h"

namespace engine {

// Repeated and collinear points are dropped first. Returns nothing for an outline that
// crosses itself or has no area.
std::optional<std::vector<std::vector<Vector2>>> DecomposeConvex(const std::vector<Vector2>& outline,
                                                                 std::size_t maxVertices);

// The outline without repeated points and points on a straight line, counter-clockwise.
std::vector<Vector2> CleanOutline(const std::vector<Vector2>& outline);

bool IsConvex(const std::vector<Vector2>& counterClockwise);

}  // namespace engine
