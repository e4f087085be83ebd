// The direct overlap test of two boxes along the axes, from their own corners, against Box2D's
// b2TestOverlap: where it gives a verdict it is Box2D's, and it gives one for most gaps.
#include "platform/engine/BoxOverlap.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Placed {
    b2PolygonShape shape;
    b2Transform xf;
    std::optional<engine::CoreBox> core;  // where it lies, when it is a box along the axes
};

// A box of these half sizes around a centre, turned by an angle (radians).
Placed Box(b2Vec2 centre, b2Vec2 half, float angle = 0.0f) {
    Placed placed;
    placed.shape.SetAsBox(half.x, half.y);
    placed.xf.Set(centre, angle);
    if (angle == 0.0f)
        placed.core = engine::AxisCoreOf(
            {centre - half, centre + b2Vec2(half.x, -half.y), centre + half, centre + b2Vec2(-half.x, half.y)});
    return placed;
}

// The same box as world-coordinate corners with no transform, as static pieces are kept.
Placed WorldBox(b2Vec2 centre, b2Vec2 half) {
    const std::vector<b2Vec2> corners = {{centre.x - half.x, centre.y - half.y},
                                         {centre.x + half.x, centre.y - half.y},
                                         {centre.x + half.x, centre.y + half.y},
                                         {centre.x - half.x, centre.y + half.y}};
    Placed placed;
    placed.shape.Set(corners.data(), 4);
    placed.xf.SetIdentity();
    placed.core = engine::AxisCoreOf(corners);
    return placed;
}

bool Gjk(const Placed& a, const Placed& b) { return b2TestOverlap(&a.shape, 0, &b.shape, 0, a.xf, b.xf); }
// As the physics world asks: the direct test for two boxes along the axes, Box2D's when it is unsure.
bool Fast(const Placed& a, const Placed& b) {
    if (a.core && b.core) {
        const engine::BoxVerdict verdict =
            engine::AxisBoxesOverlap(*a.core, b2_polygonRadius, *b.core, b2_polygonRadius);
        if (verdict != engine::BoxVerdict::Unsure) return verdict == engine::BoxVerdict::Overlap;
    }
    return Gjk(a, b);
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
                    answered += engine::AxisBoxesOverlap(*fixed.core, b2_polygonRadius, *moving.core,
                                                         b2_polygonRadius) != engine::BoxVerdict::Unsure;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(answered, compared / 2);
}

}  // namespace
