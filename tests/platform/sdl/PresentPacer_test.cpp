/*
 * Checks how long to wait after each frame, given the screen's refresh rate, the game's target
 * rate and whether vsync really holds frames back. Time points are made up and passed in, so
 * nothing sleeps and the results are exact. Vsync is believed at first, then judged over
 * kVsyncCheckFrames frames; if it proves false, waits are computed as they are without it.
 */
#include "platform/sdl/PresentPacer.h"

#include <gtest/gtest.h>

using engine::PresentPacer;
using std::chrono::milliseconds;
using Clock = PresentPacer::Clock;

namespace {

TEST(PresentPacer, TheRateIsTheScreensUnlessTheGameAsksForLess) {
    struct Case {
        int refreshHz;
        int target;
        int expected;
    };
    const Case cases[] = {
        {60, 300, 60},   // the game's 300: as fast as the screen shows
        {144, 300, 144},
        {60, 60, 60},
        {60, 30, 30},    // a lower target still caps
        {60, 0, 60},     // no target
        {60, -1, 60},
        {0, 300, PresentPacer::kUnknownRefreshHz},  // the display did not say
        {-5, 30, 30},
    };
    for (const Case& c : cases) {
        const PresentPacer pacer(false, c.refreshHz);
        EXPECT_EQ(pacer.FrameRate(c.target), c.expected) << c.refreshHz << " Hz, target " << c.target;
    }
}

TEST(PresentPacer, WithoutVsyncFramesArePacedToTheRefresh) {
    PresentPacer pacer(false, 50);  // 20 ms frames
    const Clock::time_point t0{};
    // The target of 300 is above the refresh, so the period stays 1000 / 50 = 20 ms: 20 - 5 = 15
    // here, then 40 - 26 = 14.
    EXPECT_EQ(pacer.WaitAfterFrame(t0, t0 + milliseconds(5), 300), milliseconds(15));
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(20), t0 + milliseconds(26), 300), milliseconds(14));
}

TEST(PresentPacer, AVsyncThatWaitsForTheScreenIsBelievedAndNeedsNoWait) {
    PresentPacer pacer(true, 50);
    Clock::time_point now{};
    for (int frame = 0; frame < 3 * PresentPacer::kVsyncCheckFrames; ++frame) {
        now += milliseconds(20);  // presenting blocked until the next refresh
        EXPECT_EQ(pacer.WaitAfterFrame(now - milliseconds(20), now, 300), Clock::duration::zero()) << frame;
    }
    EXPECT_TRUE(pacer.vsyncHolds());
}

TEST(PresentPacer, AVsyncThatLetsFramesThroughFastIsFoundOutAndPacingTakesOver) {
    PresentPacer pacer(true, 50);
    Clock::time_point now{};
    for (int frame = 0; frame < PresentPacer::kVsyncCheckFrames; ++frame) {
        now += milliseconds(4);  // 250 presents a second on a 50 Hz screen
        pacer.WaitAfterFrame(now - milliseconds(4), now, 300);
    }
    EXPECT_FALSE(pacer.vsyncHolds());
    // A 4 ms frame in a 20 ms period leaves about 16 ms; the loose bound leaves open where the new
    // schedule began.
    EXPECT_GT(pacer.WaitAfterFrame(now, now + milliseconds(4), 300), milliseconds(10));
}

TEST(PresentPacer, AGameTargetBelowTheScreensIsPacedEvenWithVsync) {
    PresentPacer pacer(true, 60);
    const Clock::time_point t0{};
    // The target of 20 gives 1000 / 20 = 50 ms, less the 5 used. Vsync at 60 Hz would release the
    // frame too early.
    EXPECT_EQ(pacer.WaitAfterFrame(t0, t0 + milliseconds(5), 20), milliseconds(45));
}

}  // namespace
