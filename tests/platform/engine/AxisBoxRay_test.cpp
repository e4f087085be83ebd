#include "platform/engine/AxisBoxRay.h"

#include <box2d/box2d.h>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using engine::AxisBoxRay;
using engine::AxisCoreOf;

namespace {

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

std::vector<b2Vec2> Corners(float lowerX, float lowerY, float upperX, float upperY) {
    return {{lowerX, lowerY}, {upperX, lowerY}, {upperX, upperY}, {lowerX, upperY}};
}

b2PolygonShape Polygon(const std::vector<b2Vec2>& points) {
    b2PolygonShape polygon;
    polygon.Set(points.data(), static_cast<int32>(points.size()));
    return polygon;
}

struct Segment {
    b2Vec2 from;
    b2Vec2 to;
    float maxFraction = 1.0f;
};

// Rays of every kind against a box (those along an axis take a way of their own): along each
// axis through, onto and beside each edge and corner, from inside, from outside going away,
// diagonal, of no length, cut short before the box and ending on it.
std::vector<Segment> RaysAround(const b2PolygonShape& polygon) {
    b2AABB box;
    polygon.ComputeAABB(&box, Identity(), 0);
    const float xs[] = {box.lowerBound.x - 0.3f,  box.lowerBound.x,
                        box.lowerBound.x + 0.01f, 0.5f * (box.lowerBound.x + box.upperBound.x),
                        box.upperBound.x - 0.01f, box.upperBound.x,
                        box.upperBound.x + 0.3f};
    const float ys[] = {box.lowerBound.y - 0.3f,  box.lowerBound.y,
                        box.lowerBound.y + 0.01f, 0.5f * (box.lowerBound.y + box.upperBound.y),
                        box.upperBound.y - 0.01f, box.upperBound.y,
                        box.upperBound.y + 0.3f};
    // Along the axes (with zeros of both signs), a hair off them, diagonal and of no length.
    const b2Vec2 directions[] = {{1, 0},      {-1, 0},     {0, 1},       {0, -1},        {-0.0f, 1}, {1, -0.0f},
                                 {1e-7f, -1}, {-1, 1e-7f}, {0.7f, 0.3f}, {-0.2f, -0.9f}, {0, 0}};
    const float lengths[] = {0.05f, 0.3f, 0.31f, 1.0f, 5.0f};
    std::vector<Segment> rays;
    for (const float x : xs) {
        for (const float y : ys) {
            for (const b2Vec2 d : directions) {
                for (const float length : lengths) {
                    const b2Vec2 from(x, y);
                    for (const float maxFraction : {1.0f, 0.5f, 0.0f}) {
                        rays.push_back({from, from + length * d, maxFraction});
                    }
                }
            }
        }
    }
    return rays;
}

}  // namespace

// The cast from the box's own corners gives what Box2D's polygon cast gives on the same box in
// world coordinates: hit or miss, and the fraction and normal within rounding (Box2D's normals
// of a thin box fall a hair short of the unit).
TEST(AxisBoxRay, MeetsBoxesAsThePolygonCastDoes) {
    const std::vector<std::vector<b2Vec2>> boxes = {
        Corners(0, 0, 1, 1),
        Corners(-10.0f, -5.26f, 102.0f, -4.14f),          // a floor of a level, off the origin
        Corners(10.08f, 1.12f, 10.64f, 1.68f),            // one map cell
        Corners(-2.0f, 0.5f, -1.99f, 3.0f),               // thin
        Corners(1e4f, 1e4f, 1e4f + 0.56f, 1e4f + 0.56f),  // far out, where the floats are coarse
    };
    int hits = 0;
    int compared = 0;
    for (const std::vector<b2Vec2>& corners : boxes) {
        const auto core = AxisCoreOf(corners);
        ASSERT_TRUE(core);
        const AxisBoxRay box(*core);
        const b2PolygonShape polygon = Polygon(corners);
        for (const Segment& ray : RaysAround(polygon)) {
            b2RayCastOutput expected{};
            b2RayCastOutput got{};
            const bool expectedHit = polygon.RayCast(&expected, {ray.from, ray.to, ray.maxFraction}, Identity(), 0);
            const bool hit = box.Cast(ray.from, ray.to, ray.maxFraction, got);
            ASSERT_EQ(hit, expectedHit) << "from " << ray.from.x << "," << ray.from.y << " to " << ray.to.x << ","
                                        << ray.to.y << " up to " << ray.maxFraction;
            ++compared;
            if (!hit) continue;
            ++hits;
            EXPECT_NEAR(got.fraction, expected.fraction, 1e-5f) << ray.from.x << "," << ray.from.y;
            EXPECT_NEAR(got.normal.x, expected.normal.x, 1e-5f) << ray.from.x << "," << ray.from.y;
            EXPECT_NEAR(got.normal.y, expected.normal.y, 1e-5f) << ray.from.x << "," << ray.from.y;
        }
    }
    // Both answers were exercised.
    EXPECT_GT(hits, compared / 20);
    EXPECT_LT(hits, compared);
}

TEST(AxisBoxRay, OnlyTheFourCornersOfABoxAlongTheAxesAreABox) {
    EXPECT_TRUE(AxisCoreOf(Corners(-1, -2, 3, 4)));
    const std::vector<b2Vec2> shuffled{{3, 4}, {-1, -2}, {-1, 4}, {3, -2}};
    ASSERT_TRUE(AxisCoreOf(shuffled));
    EXPECT_EQ(AxisCoreOf(shuffled)->lower.x, -1.0f);
    EXPECT_EQ(AxisCoreOf(shuffled)->upper.y, 4.0f);
    std::vector<b2Vec2> turned;
    for (const b2Vec2& corner : Corners(-1, -1, 1, 1)) {
        const float c = std::cos(0.3f);
        const float s = std::sin(0.3f);
        turned.push_back({c * corner.x - s * corner.y, s * corner.x + c * corner.y});
    }
    EXPECT_FALSE(AxisCoreOf(turned));
    EXPECT_FALSE(AxisCoreOf({{0, 0}, {1, 0}, {0, 1}}));                     // a triangle
    EXPECT_FALSE(AxisCoreOf({{0, 0}, {2, 0}, {2, 1}, {1, 1}}));             // a trapezoid
    EXPECT_FALSE(AxisCoreOf({{0, 0}, {1, 0}, {1, 1}, {1, 0}}));             // a corner twice
    EXPECT_FALSE(AxisCoreOf({{0, 0}, {0, 0}, {0, 1}, {0, 1}}));             // no width
    EXPECT_FALSE(AxisCoreOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.5f}}));  // five corners
}
