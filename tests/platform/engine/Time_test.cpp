/*
 * Checks how the engine turns clock time into frame time, scaled game time and fixed physics
 * steps. A virtual clock gives every frame the same length, so the expected step counts can be
 * worked out by hand. An event log component counts the updates and fixed updates it receives, and
 * its callbacks let a test read the time from inside a step.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "support/EventLog.h"

using engine::Engine;
using engine::VirtualClock;
using testing_support::EventList;
using testing_support::EventLog;

namespace {

// Steps are 0.02 seconds of game time: 60 frames of 1/60 make 1 second, so 50 steps. The 2 second
// stall counts as only 1/3 second of game time, which holds 16 whole steps, while real time still
// advances by the full 2 seconds.
TEST(Time, FixedStepsFollowScaledTime) {
    struct Case {
        const char* name;
        double frameSeconds;
        float timeScale;
        int frames;
        int expectedSteps;
        double expectedGameTime;
    };
    const Case cases[] = {
        {"one step a frame", 0.02, 1.0f, 50, 50, 1.0},
        {"sixty frames a second", 1.0 / 60.0, 1.0f, 60, 50, 1.0},
        {"half speed", 0.02, 0.5f, 50, 25, 0.5},
        {"paused", 0.02, 0.0f, 50, 0, 0.0},
        {"a long stall is capped", 2.0, 1.0f, 1, 16, 1.0 / 3.0},
    };
    for (const Case& c : cases) {
        EventList events;
        Engine engine(std::make_unique<VirtualClock>(c.frameSeconds));
        auto& log = engine.CreateObject("o").AddComponent<EventLog>(events, "o");
        log.logUpdates = false;
        engine.time().SetTimeScale(c.timeScale);
        engine.RunFrames(c.frames);
        EXPECT_EQ(log.fixedUpdates, c.expectedSteps) << c.name;
        EXPECT_EQ(log.updates, c.frames) << c.name;
        EXPECT_NEAR(engine.time().time(), c.expectedGameTime, 1e-6) << c.name;
        EXPECT_NEAR(engine.time().realtimeSinceStartup(), c.frameSeconds * c.frames, 1e-9) << c.name;
    }
}

TEST(Time, ZeroScaleStopsScaledFrameTimeOnly) {
    Engine engine(std::make_unique<VirtualClock>(0.02));
    engine.time().SetTimeScale(0.0f);
    engine.RunFrame();
    EXPECT_EQ(engine.time().deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 0.02f);
    engine.time().SetTimeScale(1.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.02f);
}

TEST(Time, BadTimeScaleIsRefused) {
    Engine engine;
    engine::ScopedLogCapture log;
    engine.time().SetTimeScale(2.0f);
    engine.time().SetTimeScale(-1.0f);
    // NaN equals nothing, itself included, so the check below would also fail if it had been
    // stored.
    engine.time().SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(engine.time().timeScale(), 2.0f);
    EXPECT_TRUE(log.Contains("time scale -1 refused"));
}

TEST(Time, DeltaTimeInsidePhysicsStepIsTheFixedStep) {
    EventList events;
    Engine engine(std::make_unique<VirtualClock>(1.0 / 60.0));
    auto& log = engine.CreateObject("o").AddComponent<EventLog>(events, "o");
    log.logUpdates = false;
    // Starting at -1 shows that each callback really ran; three frames make 0.05 seconds, enough
    // for two steps.
    float seenInStep = -1.0f;
    float seenInUpdate = -1.0f;
    log.onFixedUpdate = [&] { seenInStep = engine.time().deltaTime(); };
    log.onUpdate = [&] { seenInUpdate = engine.time().deltaTime(); };
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(seenInStep, 0.02f);
    EXPECT_FLOAT_EQ(seenInUpdate, 1.0f / 60.0f);
}

}  // namespace
