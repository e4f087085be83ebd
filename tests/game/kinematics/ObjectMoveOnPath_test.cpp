// The path mover: its timeline of legs and pauses, its first leg, its waking by the
// activation zone only, the pause of time, bad speeds, and a kinematic body riding it.
#include "game/kinematics/ObjectMoveOnPath.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/kinematics/BaseObjectController.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/game/kinematics/MotionRuns.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::Motion;
using testing_support::MotionRun;
using testing_support::RecordRuns;

constexpr float kFrame = 0.02f;  // seconds, one physics step per frame
// The rider test takes half the height, 0.25, to find the platform's upper surface.
constexpr Vector2 kPlatformSize{3.0f, 0.5f};

// Tests wake a platform through Active, except the one about the activation zone, which lets a
// trigger box do it.
struct ObjectMoveOnPathTest : testing::Test {
    static void SetUpTestSuite() { GameLayers::Define(); }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};

    // A solid platform on the ground layer, configured before it wakes, as a template does.
    ObjectMoveOnPath& Platform(Vector3 at, const std::function<void(ObjectMoveOnPath&)>& configure) {
        GameObject& object = engine.CreateObject("platform");
        object.SetActive(false);
        object.SetLayer(GameLayers::kGround);
        object.SetTag("MovingPlatform");
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>().SetSize(kPlatformSize);
        auto& mover = object.AddComponent<ObjectMoveOnPath>();
        configure(mover);
        // Switching it on works out timeMove and vectorSpeed from the fields and reports a bad
        // speed. The fields must be set by now, and tests read the results as soon as this
        // function returns, before any Active or frame.
        object.SetActive(true);
        return mover;
    }

    // Serves as the activation zone and, on another layer, as an overlapping box that must not
    // wake the platform.
    GameObject& Trigger(int layer, Vector3 at, Vector2 size) {
        GameObject& object = engine.CreateObject("trigger");
        object.SetLayer(layer);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize(size);
        return object;
    }
};

// Each run may be a frame longer or shorter than planned: a leg or a pause ends on the
// first frame its time left is no longer above 0, and the frame times add up in floats.
void ExpectRuns(const std::vector<MotionRun>& actual, const std::vector<MotionRun>& expected) {
    // Stops this helper before it would index past the end. Extra runs are accepted, since a
    // recording stops at a fixed frame and may cut its last run short.
    ASSERT_GE(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "run " << i);
        EXPECT_EQ(actual[i].motion, expected[i].motion);
        EXPECT_NEAR(actual[i].frames, expected[i].frames, 1) << actual[i];
    }
}

TEST_F(ObjectMoveOnPathTest, LegsAndPausesFollowEachOther) {
    struct Case {
        const char* name;
        // An offset from where the platform is placed, not a point in the world: placed at {1, 2,
        // 0} with end {0, 3, 0}, it rises to y = 5.
        Vector3 end;
        // delayActive is waited once after waking, delayEnd at the far end and delayStart back at
        // the start. With 0.5 and 0.3 the still runs are 25 + 1 = 26 and 15 + 1 = 16 frames. The
        // wait after waking follows no turn, so 0.4 s is a plain 20.
        float speedMove, delayStart, delayEnd, delayActive;
        std::vector<MotionRun> runs;
    };
    // A leg of 2 s is 100 frames. Every turn costs one still frame, then the pause.
    const Case cases[] = {
        {"rises 3 at 1.5",
         {0, 3, 0},
         1.5f,
         0.3f,
         0.5f,
         0.0f,
         {{Motion::Moving, 100},
          {Motion::Still, 26},
          {Motion::Moving, 100},
          {Motion::Still, 16},
          {Motion::Moving, 100},
          {Motion::Still, 26}}},
        {"waits after waking, then slides 2 at 2",
         {2, 0, 0},
         2.0f,
         0.1f,
         0.2f,
         0.4f,
         {{Motion::Still, 20}, {Motion::Moving, 50}, {Motion::Still, 11}, {Motion::Moving, 50}, {Motion::Still, 6}}},
        {"no pauses: one still frame at each turn",
         {0, -1, 0},
         1.0f,
         0.0f,
         0.0f,
         0.0f,
         {{Motion::Moving, 50}, {Motion::Still, 1}, {Motion::Moving, 50}, {Motion::Still, 1}, {Motion::Moving, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveOnPath& mover = Platform({1, 2, 0}, [&](ObjectMoveOnPath& m) {
            m.speedMove = c.speedMove;
            m.end = c.end;
            m.delayStart = c.delayStart;
            m.delayEnd = c.delayEnd;
            m.delayActive = c.delayActive;
        });
        mover.Active();
        // The longest list adds up to 368 frames, so with 400 recorded the last run compared has
        // come to its own end.
        ExpectRuns(RecordRuns(engine, mover.transform(), 400), c.runs);
        mover.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(ObjectMoveOnPathTest, ReachesEachEndWithinOneFrameOfMovement) {
    ObjectMoveOnPath& mover = Platform({1, 2, 0}, [](ObjectMoveOnPath& m) {
        m.speedMove = 1.5f;
        m.end = {0, 3, 0};
        m.delayStart = 0.3f;
        m.delayEnd = 0.5f;
    });
    // 3 units at 1.5 units/s take 2 s.
    EXPECT_FLOAT_EQ(mover.timeMove, 2.0f);
    // A direction of length 1. The speed is not in it: at 1.5 units/s it is still {0, 1, 0}.
    EXPECT_EQ(mover.vectorSpeed, (Vector3{0, 1, 0}));
    mover.Active();
    // How far one frame carries the platform, 0.03. A leg ends on a whole frame, so it may stop
    // this much before or beyond its end.
    const float step = mover.speedMove * kFrame;
    // Both extremes are kept over all cycles. An overshoot that grew by a step at each turn would
    // add up and pass the tolerance, while one that is made good on the way back stays within it.
    float highest = 2.0f;
    float lowest = 2.0f;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(testing::Message() << "cycle " << cycle);
        // 2 s up, 0.5 s at the top, 2 s down, 0.3 s at the bottom.
        for (int frame = 0; frame < 240; ++frame) {
            engine.RunFrame();
            highest = std::max(highest, mover.transform().position().y);
            lowest = std::min(lowest, mover.transform().position().y);
        }
        EXPECT_NEAR(highest, 5.0f, step + 1e-3f);
        EXPECT_NEAR(lowest, 2.0f, step + 1e-3f);
        EXPECT_FLOAT_EQ(mover.transform().position().x, 1.0f);
    }
}

TEST_F(ObjectMoveOnPathTest, TheFirstLegStartsWhereTheObjectStands) {
    struct Case {
        const char* name;
        bool beginAtStart;
        float xAfterWaking, xAfterFirstLeg, xAfterSecondLeg;
    };
    // Path from -1 to +1 around x = 10 at 2 units/s: a full leg is 1 s, from the placed
    // position to the far end 0.5 s.
    const Case cases[] = {
        {"from the placed position", false, 10.0f, 11.0f, 9.0f},
        {"from the start end", true, 9.0f, 11.0f, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveOnPath& mover = Platform({10, 0, 0}, [&](ObjectMoveOnPath& m) {
            m.speedMove = 2.0f;
            m.start = {-1, 0, 0};
            m.end = {1, 0, 0};
            m.beginAtStart = c.beginAtStart;
        });
        mover.Active();
        // Checked before any frame runs: with beginAtStart, waking itself moves the platform from
        // 10 to the start end at 9; without it, the platform stays where it was placed.
        EXPECT_FLOAT_EQ(mover.transform().position().x, c.xAfterWaking);
        const float step = 2.0f * kFrame + 1e-3f;
        for (float leg : {c.xAfterFirstLeg, c.xAfterSecondLeg}) {
            const int before = mover.direction;
            // direction flips when a leg ends, so this runs exactly one leg, whatever its length.
            // The limit of 500 frames is 10 s, against 1 s for a full leg.
            for (int i = 0; i < 500 && mover.direction == before; ++i) engine.RunFrame();
            // Tells a leg that ended from a loop that ran out of frames.
            ASSERT_NE(mover.direction, before);
            // The second leg must reach 9 in both cases. After a first leg of half length the next
            // one has to take the full 1 s, or the platform would turn back at 10.
            EXPECT_NEAR(mover.transform().position().x, leg, step);
        }
        mover.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(ObjectMoveOnPathTest, EndsThatCoincideNeverMove) {
    // The second pair lies away from the placed position. The platform must still stay at {3, 1,
    // 0} and not jump to the shared end at {4, 3, 0}.
    for (const Vector3 both : {Vector3{0, 0, 0}, Vector3{1, 2, 0}}) {
        ObjectMoveOnPath& mover = Platform({3, 1, 0}, [&](ObjectMoveOnPath& m) {
            m.speedMove = 1.0f;
            m.start = both;
            m.end = both;
            m.delayEnd = 0.1f;
        });
        EXPECT_EQ(mover.timeMove, 0.0f);
        // A path without length has no direction. The result must be zero, not the NaN that
        // dividing by the length would give.
        EXPECT_EQ(mover.vectorSpeed, (Vector3{}));
        mover.Active();
        // 6 s, many times the pause of 0.1 s, so a small movement at each turn would have had time
        // to show.
        engine.RunFrames(300);
        EXPECT_EQ(mover.transform().position(), (Vector3{3, 1, 0}));
        mover.gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(ObjectMoveOnPathTest, ASpeedNotAboveZeroIsReportedAndStandsStill) {
    // Must exist before the platform is made, because the report comes while Platform switches it
    // on.
    engine::ScopedLogCapture log;
    ObjectMoveOnPath& mover = Platform({0, 0, 0}, [](ObjectMoveOnPath& m) {
        m.speedMove = 0.0f;
        m.end = {0, 3, 0};
    });
    EXPECT_TRUE(log.Contains("speedMove = 0"));
    // Dividing the 3 units by this speed would give an infinite leg; 0 is kept instead, and waking
    // must leave timeOutMove at 0 too.
    EXPECT_EQ(mover.timeMove, 0.0f);
    mover.Active();
    EXPECT_EQ(mover.timeOutMove, 0.0f);
    engine.RunFrames(100);
    EXPECT_EQ(mover.transform().position(), (Vector3{}));
}

TEST_F(ObjectMoveOnPathTest, SleepsUntilTheActivationZoneTouchesIt) {
    ObjectMoveOnPath& mover = Platform({0, 0, 0}, [](ObjectMoveOnPath& m) {
        m.speedMove = 1.0f;
        m.end = {0, 2, 0};
        // If every continuing contact woke it again, this pause would start over each step
        // and the platform would never leave.
        m.delayActive = 0.5f;
    });
    // Something else overlapping it does not wake it, nor does a zone out of reach.
    Trigger(GameLayers::kPlayer, {0, 0, 0}, {1, 1});
    // Its near edge is at x = 18 and the platform's is at 1.5, so they are well apart.
    GameObject& zone = Trigger(GameLayers::kActiveMonster, {20, 0, 0}, {4, 4});
    // Longer than the 25 frames of delayActive, so a platform woken by mistake would already have
    // left its place.
    engine.RunFrames(60);
    EXPECT_FALSE(mover.isActive);
    EXPECT_FALSE(mover.isInit);
    EXPECT_EQ(mover.transform().position(), (Vector3{}));

    zone.transform().SetPosition({0, 0, 0});
    engine.RunFrame();
    // Awake, but held by the pause: the flags change in the frame of contact while the position
    // does not.
    EXPECT_TRUE(mover.isActive);
    EXPECT_TRUE(mover.canMove);
    EXPECT_EQ(mover.transform().position(), (Vector3{}));
    engine.RunFrames(24);  // the rest of the 0.5 s pause
    EXPECT_EQ(mover.transform().position(), (Vector3{}));
    // 25 frames at 1 unit/s are 0.5 units. One frame's movement is allowed for the exact end of
    // the pause.
    engine.RunFrames(25);
    EXPECT_NEAR(mover.transform().position().y, 0.5f, kFrame + 1e-3f);
}

TEST_F(ObjectMoveOnPathTest, TimeScaleZeroFreezesItMidLeg) {
    ObjectMoveOnPath& mover = Platform({0, 0, 0}, [](ObjectMoveOnPath& m) {
        m.speedMove = 1.0f;
        m.end = {4, 0, 0};
    });
    mover.Active();
    // 0.2 s into a leg of 4 s, far from either turn, so the freeze is tested on movement alone.
    engine.RunFrames(10);
    const Vector3 frozenAt = mover.transform().position();
    const float legLeft = mover.timeOutMove;
    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_EQ(mover.transform().position(), frozenAt);
    // The time left must stand still with the position. If it ran on, the leg would end early and
    // the platform would turn short of its end.
    EXPECT_EQ(mover.timeOutMove, legLeft);
    engine.time().SetTimeScale(1.0f);
    engine.RunFrame();
    EXPECT_GT(mover.transform().position().x, frozenAt.x);
}

TEST_F(ObjectMoveOnPathTest, ABodyStandingOnItRidesWithinOneHundredthOfAUnit) {
    struct Case {
        const char* name;
        Vector3 end;
        float speedMove;
    };
    const Case cases[] = {
        {"rising and sinking", {0, 3, 0}, 1.5f},
        {"sliding sideways", {3, 0, 0}, 2.0f},
        {"diagonal", {-2, -1.5f, 0}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectMoveOnPath& mover = Platform({0, 0, 0}, [&](ObjectMoveOnPath& m) {
            m.speedMove = c.speedMove;
            m.end = c.end;
            m.delayStart = 0.2f;
            m.delayEnd = 0.2f;
        });
        GameObject& rider = engine.CreateObject("rider");
        rider.SetActive(false);
        rider.SetLayer(GameLayers::kPlayer);
        // The box bottom starts at 1.5 - 0.45 = 1.05 and the platform's top is at 0.25, so the
        // rider falls 0.8 before it lands.
        rider.transform().SetPosition({0.3f, 1.5f, 0});
        rider.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.9f});
        auto& body = rider.AddComponent<BaseObjectController>();
        // The platform is on this layer; without it in the mask the rider would have nothing to
        // land on.
        body.layerNotPass = engine::LayerMask::Of(GameLayers::kGround);
        body.numberRayVertical = 3;
        rider.SetActive(true);
        // The platform is not awake yet, so the landing happens on a still surface and the ride
        // starts from a settled contact.
        for (int i = 0; i < 200 && !body.isColidingBottom; ++i) engine.RunFrame();
        ASSERT_EQ(body.movingPlatform, &mover);

        mover.Active();
        // Taken after landing and before the first step. The rider must keep this distance for the
        // whole ride, so slipping is caught even if it builds up slowly.
        const float offsetX = rider.transform().position().x - mover.transform().position().x;
        // Two legs and both pauses, with every turn.
        const int frames = static_cast<int>(2.0f * (mover.timeMove + 0.2f) / kFrame) + 10;
        for (int frame = 0; frame < frames; ++frame) {
            engine.RunFrame();
            const float surface = mover.transform().position().y + kPlatformSize.y * 0.5f;
            const float boxBottom = rider.transform().position().y - 0.45f;
            // Checked on each frame and in both directions, so neither sinking in nor being left
            // hanging when the platform turns downwards can pass.
            ASSERT_LE(std::fabs(boxBottom - surface), 0.01f + 1e-4f) << "frame " << frame;
            ASSERT_TRUE(body.isColidingBottom) << "frame " << frame;
            ASSERT_EQ(body.movingPlatform, &mover) << "frame " << frame;
            ASSERT_NEAR(rider.transform().position().x - mover.transform().position().x, offsetX, 1e-4f);
        }
        // The ride goes through the hierarchy: the rider has become a child of the platform. It is
        // therefore destroyed first below, before its parent.
        EXPECT_EQ(rider.transform().parent(), &mover.transform());
        rider.Destroy();
        mover.gameObject().Destroy();
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace game
