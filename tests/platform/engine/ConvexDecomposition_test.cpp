/*
 * Splits outlines into convex pieces and checks the result by its properties, not by exact cuts,
 * so another way of cutting passes if it is as good. A table gives outlines with their area and
 * the most pieces allowed, and a second test lists outlines that must give no result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/ConvexDecomposition.h"

using engine::DecomposeConvex;
using engine::Vector2;

namespace {

// Shoelace sum, positive for counter-clockwise points and negative for clockwise ones. The unit
// square gives cross products 0, 1, 1, 0, so half of 2 is 1.
float Area(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) twice += Vector2::Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5f;
}

TEST(ConvexDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;
        std::size_t maxPieces;
    };
    // Areas are summed by rows: the L is 4 + 2 * 2 = 8, the staircase 5 + 4 + 3 + 2 = 14.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"square clockwise with a point on an edge", {{0, 0}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}}, 1.0f, 1},
        {"L step", {{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 3}, {0, 3}}, 8.0f, 2},
        {"staircase of ground cells",
         {{0, 0}, {5, 0}, {5, 1}, {4, 1}, {4, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 4}, {0, 4}},
         14.0f, 6},
        {"twelve-sided circle", {}, 0.0f, 2},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> outline = c.outline;
        float area = c.area;
        // An empty outline marks the circle, whose points and area are worked out here. Its 12
        // corners exceed the limit of 8, so one piece cannot do.
        if (outline.empty()) {
            for (int i = 0; i < 12; ++i) {
                const float angle = static_cast<float>(i) * 6.2831853f / 12.0f;
                outline.push_back({std::cos(angle), std::sin(angle)});
            }
            area = std::fabs(Area(outline));
        }
        const auto pieces = DecomposeConvex(outline, 8);
        ASSERT_TRUE(pieces) << c.name;
        float total = 0.0f;
        for (const auto& piece : *pieces) {
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_TRUE(engine::IsConvex(piece)) << c.name;
            EXPECT_GT(Area(piece), 0.0f) << c.name << ": pieces run counter-clockwise";
            // Compared with the outline's area below: a gap would make the sum too small,
            // overlapping pieces too large.
            total += Area(piece);
        }
        EXPECT_NEAR(total, area, 1e-4f) << c.name;
        EXPECT_LE(pieces->size(), c.maxPieces) << c.name;
    }
}

TEST(ConvexDecomposition, RefusesCrossingAndFlatOutlines) {
    // The first and third edges cross at (1, 1).
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8));
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, 8));
    EXPECT_FALSE(DecomposeConvex({}, 8));
}

}  // namespace
