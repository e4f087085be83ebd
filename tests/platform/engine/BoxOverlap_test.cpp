#include "platform/engine/BoxOverlap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct Placed {
    b2PolygonShape shape;
    b2Transform xf;
};

// A box of these half sizes around a centre, turned by an angle (radians).
Placed Box(b2Vec2 centre, b2Vec2 half, float angle = 0.0f) {
    Placed placed;
    placed.shape.SetAsBox(half.x, half.y);
    placed.xf.Set(centre, angle);
    return placed;
}

// The same box as world-coordinate corners with no transform, as static pieces are kept.
Placed WorldBox(b2Vec2 centre, b2Vec2 half) {
    const b2Vec2 corners[4] = {{centre.x - half.x, centre.y - half.y},
                               {centre.x + half.x, centre.y - half.y},
                               {centre.x + half.x, centre.y + half.y},
                               {centre.x - half.x, centre.y + half.y}};
    Placed placed;
    placed.shape.Set(corners, 4);
    placed.xf.SetIdentity();
    return placed;
}

bool Gjk(const Placed& a, const Placed& b) { return b2TestOverlap(&a.shape, 0, &b.shape, 0, a.xf, b.xf); }
// Both ways in: the general one, and the one for boxes known to be along the axes.
bool Fast(const Placed& a, const Placed& b) {
    const bool general = engine::ShapesOverlap(a.shape, 0, a.xf, b.shape, 0, b.xf);
    if (engine::IsAxisBox(a.shape) && engine::IsAxisBox(b.shape)) {
        EXPECT_EQ(engine::BoxesOverlap(a.shape, a.xf, b.shape, b.xf), general);
    }
    return general;
}

TEST(BoxOverlapTest, AnswersAsBox2DOnATableOfCases) {
    // The skins are 0.01 each: cores closer than 0.02 count as touching.
    struct Case {
        const char* name;
        Placed a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"one inside the other", Box({0, 0}, {2, 2}), Box({0.5f, 0.5f}, {0.2f, 0.2f}), true},
        {"crossing", Box({0, 0}, {0.5f, 0.5f}), Box({0.7f, 0.2f}, {0.5f, 0.5f}), true},
        {"edges touching", Box({0, 0}, {0.5f, 0.5f}), Box({1, 0}, {0.5f, 0.5f}), true},
        {"resting on top", Box({5, 0}, {1, 1}), Box({5, 1.5f}, {0.5f, 0.5f}), true},
        {"gap inside the skins", Box({0, 0}, {0.5f, 0.5f}), Box({1.015f, 0}, {0.5f, 0.5f}), true},
        {"gap past the skins", Box({0, 0}, {0.5f, 0.5f}), Box({1.025f, 0}, {0.5f, 0.5f}), false},
        {"gap below", Box({0, 0}, {0.5f, 0.5f}), Box({0, -1.03f}, {0.5f, 0.5f}), false},
        {"far apart", Box({0, 0}, {0.5f, 0.5f}), Box({9, 3}, {0.5f, 0.5f}), false},
        // 0.013 both ways is 0.0184 corner to corner; 0.015 both ways is 0.0212.
        {"diagonal gap inside", Box({0, 0}, {0.5f, 0.5f}), Box({1.013f, 1.013f}, {0.5f, 0.5f}), true},
        {"diagonal gap outside", Box({0, 0}, {0.5f, 0.5f}), Box({1.015f, 1.015f}, {0.5f, 0.5f}), false},
        {"world corners against a body", WorldBox({3, 1}, {0.5f, 0.25f}), Box({3.6f, 1}, {0.1f, 0.1f}), true},
        {"world corners apart", WorldBox({3, 1}, {0.5f, 0.25f}), Box({3.7f, 1}, {0.1f, 0.1f}), false},
        {"far from the origin", Box({180.25f, 2.5f}, {0.28f, 0.28f}), Box({180.82f, 2.5f}, {0.28f, 0.28f}), true},
        {"turned a little: left to GJK", Box({0, 0}, {0.5f, 0.5f}, 0.3f), Box({1.05f, 0}, {0.5f, 0.5f}), true},
        {"turned a quarter: left to GJK", Box({0, 0}, {0.5f, 1}, 1.5707964f), Box({1.6f, 0}, {0.5f, 0.5f}), false},
        {"thin and long", Box({0, 0}, {10, 0.01f}), Box({0, 0.035f}, {0.5f, 0.01f}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gjk(c.a, c.b), c.overlap) << c.name << " (Box2D)";
        EXPECT_EQ(Fast(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Fast(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(BoxOverlapTest, AgreesWithBox2DAcrossTheSkinEdge) {
    // Gaps swept through the edge at 0.02 along each axis and across a diagonal, at several
    // places in a level: every answer is Box2D's, and the direct test gives most of them.
    int answered = 0;
    int compared = 0;
    for (const float x : {0.0f, 3.37f, -41.5f, 212.13f}) {
        for (const float y : {0.0f, 1.25f, -7.9f}) {
            const Placed fixed = Box({x, y}, {0.28f, 0.5f});
            // Coarse steps over the whole range, then fine ones right around the edge.
            std::vector<float> gaps;
            for (int step = 0; step <= 160; ++step) gaps.push_back(0.00025f * static_cast<float>(step));
            for (int step = 0; step <= 200; ++step) gaps.push_back(0.019f + 0.00001f * static_cast<float>(step));
            for (const float gap : gaps) {
                const std::vector<b2Vec2> centres = {{x + 0.28f + 0.3f + gap, y},
                                                     {x, y - 0.5f - 0.3f - gap},
                                                     {x - 0.28f - 0.3f - gap * 0.6f, y + 0.5f + 0.3f + gap * 0.8f}};
                for (const b2Vec2 centre : centres) {
                    const Placed moving = Box(centre, {0.3f, 0.3f});
                    ASSERT_EQ(Fast(fixed, moving), Gjk(fixed, moving))
                        << "at " << x << "," << y << " gap " << gap << " to " << centre.x << "," << centre.y;
                    engine::CoreBox a;
                    engine::CoreBox b;
                    ASSERT_TRUE(engine::AxisCoreBox(fixed.shape, fixed.xf, a));
                    ASSERT_TRUE(engine::AxisCoreBox(moving.shape, moving.xf, b));
                    answered += engine::AxisBoxesOverlap(a, fixed.shape.m_radius, b, moving.shape.m_radius) !=
                                engine::BoxVerdict::Unsure;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(answered, compared / 2);
}

TEST(BoxOverlapTest, OnlyUnturnedAxisBoxesTakeTheDirectTest) {
    engine::CoreBox box;
    const Placed plain = Box({1, 2}, {0.5f, 0.25f});
    ASSERT_TRUE(engine::AxisCoreBox(plain.shape, plain.xf, box));
    EXPECT_EQ(box.lower.x, 0.5f);
    EXPECT_EQ(box.lower.y, 1.75f);
    EXPECT_EQ(box.upper.x, 1.5f);
    EXPECT_EQ(box.upper.y, 2.25f);
    const Placed turned = Box({1, 2}, {0.5f, 0.25f}, 0.1f);
    EXPECT_FALSE(engine::AxisCoreBox(turned.shape, turned.xf, box));
    b2PolygonShape triangle;
    const b2Vec2 points[3] = {{0, 0}, {1, 0}, {0, 1}};
    triangle.Set(points, 3);
    EXPECT_FALSE(engine::AxisCoreBox(triangle, plain.xf, box));
    b2PolygonShape diamond;
    const b2Vec2 corners[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    diamond.Set(corners, 4);
    EXPECT_FALSE(engine::AxisCoreBox(diamond, plain.xf, box));
    // Other kinds of shape go to GJK whole.
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    for (const float y : {-1.0f, 0.0f}) {
        circle.m_p.Set(0, y);
        EXPECT_EQ(engine::ShapesOverlap(circle, 0, plain.xf, plain.shape, 0, plain.xf),
                  b2TestOverlap(&circle, 0, &plain.shape, 0, plain.xf, plain.xf));
    }
}

}  // namespace

// Moved bodies' boxes are worked out inline: to the bit what Box2D works out, for boxes and
// other polygons, turned or not, near the origin and far from it.
TEST(BoxOverlapTest, PolygonBoundsAreBox2DsOwn) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int i = 0; i < 5000; ++i) {
        b2PolygonShape polygon;
        if (i % 2 == 0) {
            polygon.SetAsBox(0.1f + std::fabs(unit(random)), 0.1f + std::fabs(unit(random)));
        } else {
            b2Vec2 points[6];
            for (b2Vec2& point : points) point.Set(unit(random), unit(random));
            polygon.Set(points, 6);
        }
        const float reach = i % 3 == 0 ? 1.0f : 300.0f;
        const float angle = i % 4 == 0 ? 0.0f : 3.2f * unit(random);
        const b2Transform xf(b2Vec2(reach * unit(random), reach * unit(random)), b2Rot(angle));
        b2AABB expected;
        polygon.ComputeAABB(&expected, xf, 0);
        const b2AABB bounds = engine::PolygonBounds(polygon, xf);
        ASSERT_EQ(bounds.lowerBound.x, expected.lowerBound.x) << i;
        ASSERT_EQ(bounds.lowerBound.y, expected.lowerBound.y) << i;
        ASSERT_EQ(bounds.upperBound.x, expected.upperBound.x) << i;
        ASSERT_EQ(bounds.upperBound.y, expected.upperBound.y) << i;
    }
}
