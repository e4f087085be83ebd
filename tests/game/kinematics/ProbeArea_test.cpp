/*
 * Checks the box that ProbeArea::Of puts round a group of parallel ray probes, and the quick
 * question MayHit asks with such a box before rays are cast. The first test is geometry: the box
 * must hold both ends of each probe, be no larger than that, and be absent when there is nothing
 * to cast. The second sweeps a body through a small scene and compares MayHit with the real ray
 * casts. The two kinds of error are not equal: a needless yes only costs some ray casts, while a
 * wrong no would lose a hit, so only the no is held against the rays.
 */
#include "game/kinematics/ProbeArea.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using engine::BoxCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::LayerMask;
using engine::Vector2;
using engine::Vector3;
using game::ProbeArea;

namespace {

constexpr int kGround = 8;
constexpr int kPlayer = 9;

struct ProbeAreaTest : testing::Test {
    // Layers are defined through a static call and not on an engine, so once for the whole suite
    // is enough.
    static void SetUpTestSuite() {
        engine::Layers::Define(kGround, "Ground");
        engine::Layers::Define(kPlayer, "Player");
    }

    Engine engine{std::make_unique<engine::VirtualClock>(0.02)};

    GameObject& Box(const std::string& name, Vector3 position, Vector2 size, int layer, bool trigger, bool markStatic) {
        GameObject& object = engine.CreateObject(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        box.SetStatic(markStatic);
        return object;
    }
};

// Every probe's segment, as a ray cast lays it out, lies in the box; probes that are no rays
// give none.
TEST_F(ProbeAreaTest, HoldsEveryProbeAndNothingForNoRays) {
    // The starts differ only in y, from -0.4 to 0.4, so the offsets alone give the box a height of
    // 0.8 and no width.
    const std::vector<Vector2> offsets{{0.5f, -0.4f}, {0.5f, 0.0f}, {0.5f, 0.4f}};
    struct Case {
        const char* name;
        Vector2 position, direction;
        float distance;
        bool any;
    };
    // The distance is a length in world units whatever the direction's own length: "up, not a
    // unit" has a direction 2.5 long and still reaches 0.4, not 1.0.
    const Case cases[] = {
        {"right", {3.1f, 7.3f}, {1, 0}, 0.61f, true},
        {"left", {-1000.7f, 2.2f}, {-1, 0}, 0.6f, true},
        {"up, not a unit", {0.3f, -0.9f}, {0, 2.5f}, 0.4f, true},
        {"diagonal", {12.0f, 3.0f}, {1, 1}, 2.0f, true},
        {"far from the origin", {123456.7f, -98765.4f}, {1, 0}, 0.7f, true},
        {"no direction", {0, 0}, {0, 0}, 1.0f, false},
        {"no length", {0, 0}, {1, 0}, 0.0f, false},
        {"a length below zero", {0, 0}, {1, 0}, -0.5f, false},
    };
    for (const Case& c : cases) {
        const std::optional<ProbeArea> area = ProbeArea::Of(c.position, offsets, c.direction, c.distance);
        ASSERT_EQ(area.has_value(), c.any) << c.name;
        if (!area) continue;
        const Vector2 unit = c.direction.Normalized();
        for (const Vector2& offset : offsets) {
            const Vector2 origin = c.position + offset;
            // Both ends are compared without a tolerance, because a box short by a single rounding
            // step could miss what the ray touches.
            for (const Vector2 point : {origin, origin + unit * c.distance}) {
                EXPECT_TRUE(point.x >= area->lower.x && point.x <= area->upper.x) << c.name;
                EXPECT_TRUE(point.y >= area->lower.y && point.y <= area->upper.y) << c.name;
            }
        }
        // And nothing more.
        const float hair = 1e-6f * std::fmax(1.0f, std::fmax(std::fabs(c.position.x), std::fabs(c.position.y)));
        // For the diagonal the unit vector is about (0.71, 0.71), so a distance of 2 gives a
        // height near 0.8 + 1.41 and a width near 1.41. The tolerance grows with the position, to
        // about 0.12 at x = 123456.7, where neighbouring floats already lie about 0.008 apart.
        EXPECT_NEAR(area->upper.y - area->lower.y, 0.8f + std::fabs(unit.y) * c.distance, hair) << c.name;
        EXPECT_NEAR(area->upper.x - area->lower.x, std::fabs(unit.x) * c.distance, hair) << c.name;
    }
    EXPECT_FALSE(ProbeArea::Of({0, 0}, {}, {1, 0}, 1.0f).has_value());
    // Probes from nowhere or beyond: a box that is not finite, which may always hit.
    for (const Vector2 position : {Vector2{NAN, 0}, Vector2{0, INFINITY}, Vector2{-INFINITY, NAN}}) {
        const std::optional<ProbeArea> beyond = ProbeArea::Of(position, offsets, {1, 0}, 1e6f);
        ASSERT_TRUE(beyond.has_value());
        EXPECT_FALSE(std::isfinite(beyond->lower.x) && std::isfinite(beyond->lower.y) &&
                     std::isfinite(beyond->upper.x) && std::isfinite(beyond->upper.y));
        // This test places no collider, so the yes has to come from the box not being finite.
        EXPECT_TRUE(engine.physics().MayHitInArea(beyond->lower, beyond->upper));
    }
    // A probe from nowhere hits nothing: the box holds the others.
    const std::optional<ProbeArea> some = ProbeArea::Of({0, 0}, {{0, 0}, {NAN, 0}, {0, 1}}, {1, 0}, 1.0f);
    ASSERT_TRUE(some.has_value());
    // The NaN start is left out. The other two start at (0, 0) and (0, 1) and run 1 to the right,
    // which gives the corners (0, 0) and (1, 1).
    EXPECT_EQ(some->lower, (Vector2{0, 0}));
    EXPECT_EQ(some->upper, (Vector2{1, 1}));
}

// A body's side probes walking up to a wall, a moving crate and the body's own box: the one
// question says no only where every probe misses, and yes at the last step before one hits.
TEST_F(ProbeAreaTest, SaysNoOnlyWhereEveryProbeMisses) {
    Box("wall", {5, 1, 0}, {1, 4}, kGround, false, true);
    GameObject& crate = Box("crate", {-5, 0.2f, 0}, {0.6f, 0.6f}, kGround, false, false);
    Box("coin", {0, 3, 0}, {0.5f, 0.5f}, kGround, true, false);
    GameObject& body = Box("body", {0, 0, 0}, {1, 1}, kPlayer, false, false);
    // The only frame of this test. From here on the crate and the body are moved through their
    // transforms alone, and both queries must answer for the new places.
    engine.RunFrame();
    engine::Physics2D& physics = engine.physics();
    const std::vector<Vector2> offsets{{0, -0.4f}, {0, 0.0f}, {0, 0.4f}};
    // The mask includes the body's own layer and the probes start inside its box, so the body is
    // named in the options to keep it from counting as a hit.
    const LayerMask mask = LayerMask::Of(kGround) | LayerMask::Of(kPlayer);
    int saidNo = 0;
    int hit = 0;
    for (const bool seeTriggers : {false, true}) {
        engine::QueryOptions options{mask, &body};
        options.hitTriggers = seeTriggers;
        // 341 positions, three directions and two trigger settings make 2046 questions. The crate
        // moves against the body, and they meet around x = 0.
        for (float x = -6.3f; x < 6.3f; x += 0.037f) {
            crate.transform().SetPosition({-x, 0.2f, 0});  // moved, and not yet stepped
            for (const Vector2 direction : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}}) {
                // At height 2 the top upward probe runs from 2.4 to 2.95 and enters the coin,
                // whose lower edge is at 2.75. At height 0 the level probes meet the crate
                // instead.
                const Vector2 position{x, seeTriggers ? 2.0f : 0.0f};
                body.transform().SetPosition({position.x, position.y, 0});
                const bool mayHit = ProbeArea::MayHit(physics, position, offsets, direction, 0.55f, options);
                bool anyHit = false;
                for (const Vector2& offset : offsets) {
                    anyHit = anyHit || physics.Raycast(position + offset, direction, 0.55f, options);
                }
                if (!mayHit) {
                    ++saidNo;
                    ASSERT_FALSE(anyHit) << x << " " << direction << " triggers " << seeTriggers;
                }
                hit += anyHit ? 1 : 0;
            }
        }
    }
    // A MayHit that said yes each time would pass the check in the loop, so about half of the
    // answers must be no. The second count makes sure that the sweep really ran into things.
    EXPECT_GT(saidNo, 1000);
    EXPECT_GT(hit, 50);
}

}  // namespace
