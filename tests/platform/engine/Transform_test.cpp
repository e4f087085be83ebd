/*
 * Checks how local and world positions, scales and rotations are converted into each other along a
 * parent chain. Each test builds a small hierarchy in a fresh engine, changes local or world
 * values, and compares what is read back with numbers worked out by hand. A point goes from local
 * to world by the parent's scale first, then its rotation, then its position, and the expected
 * values depend on that order.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using engine::Engine;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A failure in here is reported at these lines and not at the caller's, so the label is what tells
// which check it was. The tolerance absorbs float rounding in the rotations.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(Transform, WorldPoseFollowsTheHierarchy) {
    Engine engine;
    auto& parent = engine.CreateObject("platform").transform();
    auto& child = engine.CreateObject("rider", &parent).transform();
    parent.SetLocalPosition({10, 2, 0});
    parent.SetLocalScale({2, 3, 1});
    child.SetLocalPosition({1, 1, 0});
    ExpectNear(child.position(), {12, 5, 0}, "scaled offset");
    ExpectNear(child.lossyScale(), {2, 3, 1}, "inherited scale");

    parent.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(child.position(), {7, 4, 0}, "rotated offset");  // (2, 3) turned a quarter left
    // Writing the world position solves for the local one: the offset (-10, -2) turned back by 90
    // degrees is (-2, 10), and divided by the scale (2, 3) it is about (-1, 3.33).
    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0}, "world write");
    ExpectNear(parent.TransformPoint(child.localPosition()), {0, 0, 0}, "local read back");

    // A mirrored parent mirrors its children, as a sprite turned to the left does.
    parent.SetLocalEulerAngles({0, 0, 0});
    parent.SetLocalScale({-1, 1, 1});
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {9, 2, 0}, "mirrored");
}

// With true the local values are recomputed: (6, 7) lies (1, 2) from the platform, and halved by
// its scale that is (0.5, 1). With false the local values stay, so (1, 0) is doubled and lands at
// 5 + 2 = 7.
TEST(Transform, ReparentingKeepsOrResetsTheWorldPose) {
    Engine engine;
    auto& platform = engine.CreateObject("platform").transform();
    platform.SetLocalPosition({5, 5, 0});
    platform.SetLocalScale({2, 2, 1});

    auto& kept = engine.CreateObject("kept").transform();
    kept.SetLocalPosition({6, 7, 1});
    kept.SetParent(&platform, true);
    ExpectNear(kept.position(), {6, 7, 1}, "world kept");
    ExpectNear(kept.localPosition(), {0.5f, 1.0f, 1.0f}, "local adjusted");
    ExpectNear(kept.lossyScale(), {1, 1, 1}, "world scale kept");
    kept.SetParent(nullptr, true);
    ExpectNear(kept.position(), {6, 7, 1}, "detached, world kept");

    auto& reset = engine.CreateObject("reset").transform();
    reset.SetLocalPosition({1, 0, 0});
    reset.SetParent(&platform, false);
    ExpectNear(reset.localPosition(), {1, 0, 0}, "local kept");
    ExpectNear(reset.position(), {7, 5, 0}, "world follows parent");
}

TEST(Transform, RefusesCyclesAndMovesChildrenAlong) {
    Engine engine;
    auto& a = engine.CreateObject("a").transform();
    auto& b = engine.CreateObject("b", &a).transform();
    // The refused call must leave both links as they were, since a loop would have no root to walk
    // up to.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    a.Translate({3, 0, 0});
    ExpectNear(b.position(), {3, 0, 0}, "child moved with parent");
    EXPECT_EQ(a.Find("b"), &b);
    EXPECT_EQ(&b.root(), &a);
}

// Different angle triples can describe one rotation, so the rotations are compared and not the
// angles. The dot product of two unit quaternions is 1 or -1 when they are the same turn.
TEST(Transform, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {0, 180, 0}, {30, 45, 60}, {10, 350, 200}};
    for (Vector3 angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Same rotation (a quaternion and its negation are the same turn).
        const float dot = q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w;
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << angles;
    }
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0}, "z turns x towards y");
    ExpectNear(Quaternion::Euler(0, 0, 90).EulerAngles(), {0, 0, 90}, "z angle read back");
}

}  // namespace
