#include "platform/engine/AxisBoxRay.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

using engine::AxisBoxRay;

namespace {

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

b2PolygonShape Box(float lowerX, float lowerY, float upperX, float upperY) {
    const b2Vec2 points[] = {{lowerX, lowerY}, {upperX, lowerY}, {upperX, upperY}, {lowerX, upperY}};
    b2PolygonShape polygon;
    polygon.Set(points, 4);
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
    const float xs[] = {box.lowerBound.x - 0.3f, box.lowerBound.x, box.lowerBound.x + 0.01f,
                        0.5f * (box.lowerBound.x + box.upperBound.x), box.upperBound.x - 0.01f, box.upperBound.x,
                        box.upperBound.x + 0.3f};
    const float ys[] = {box.lowerBound.y - 0.3f, box.lowerBound.y, box.lowerBound.y + 0.01f,
                        0.5f * (box.lowerBound.y + box.upperBound.y), box.upperBound.y - 0.01f, box.upperBound.y,
                        box.upperBound.y + 0.3f};
    // Along the axes (with zeros of both signs), a hair off them, diagonal and of no length.
    const b2Vec2 directions[] = {{1, 0},     {-1, 0},         {0, 1},         {0, -1},        {-0.0f, 1},
                                 {1, -0.0f}, {1e-7f, -1},     {-1, 1e-7f},    {0.7f, 0.3f},   {-0.2f, -0.9f},
                                 {0, 0}};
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

// The fast cast must give what Box2D's own polygon cast gives on the same box in world
// coordinates: hit or miss, the same fraction and the same normal (== leaves only the sign of
// a zero free).
TEST(AxisBoxRay, MeetsBoxesAsThePolygonCastDoes) {
    const std::vector<b2PolygonShape> boxes = {
        Box(0, 0, 1, 1),
        Box(-10.0f, -5.26f, 102.0f, -4.14f),        // a floor of a level, off the origin
        Box(10.08f, 1.12f, 10.64f, 1.68f),          // one map cell
        Box(-2.0f, 0.5f, -1.99f, 3.0f),             // thin
        Box(1e4f, 1e4f, 1e4f + 0.56f, 1e4f + 0.56f),  // far out, where the floats are coarse
    };
    int hits = 0;
    int compared = 0;
    for (const b2PolygonShape& polygon : boxes) {
        AxisBoxRay box;
        ASSERT_TRUE(AxisBoxRay::Describe(polygon, box));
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
            EXPECT_EQ(got.fraction, expected.fraction) << ray.from.x << "," << ray.from.y;
            EXPECT_EQ(got.normal.x, expected.normal.x) << ray.from.x << "," << ray.from.y;
            EXPECT_EQ(got.normal.y, expected.normal.y) << ray.from.x << "," << ray.from.y;
        }
    }
    // Both answers were exercised.
    EXPECT_GT(hits, compared / 20);
    EXPECT_LT(hits, compared);
}

TEST(AxisBoxRay, TakesOnlyBoxesAlongTheAxes) {
    AxisBoxRay box;
    EXPECT_TRUE(AxisBoxRay::Describe(Box(-1, -2, 3, 4), box));
    b2PolygonShape turned;
    turned.SetAsBox(1, 1, b2Vec2(0, 0), 0.3f);
    EXPECT_FALSE(AxisBoxRay::Describe(turned, box));
    const b2Vec2 triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    b2PolygonShape three;
    three.Set(triangle, 3);
    EXPECT_FALSE(AxisBoxRay::Describe(three, box));
    const b2Vec2 slanted[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}};
    b2PolygonShape trapezoid;
    trapezoid.Set(slanted, 4);
    EXPECT_FALSE(AxisBoxRay::Describe(trapezoid, box));
    // Box2D rounds the normals of this one a hair short of the unit: it stays a polygon.
    EXPECT_FALSE(AxisBoxRay::Describe(Box(-3.5e-3f, 2.0f, 3.5e-3f, 2.0f + 1e-2f), box));
}
