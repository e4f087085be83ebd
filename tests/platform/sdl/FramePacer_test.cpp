#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;
using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

namespace {

// A frame rate whose period is a whole number of milliseconds keeps the arithmetic exact.
constexpr int kRate = 50;  // 20 ms frames

TEST(FramePacer, WaitsOutTheRestOfEachFramesPeriod) {
    FramePacer pacer;
    const Clock::time_point t0{};
    EXPECT_EQ(pacer.WaitAfterFrame(t0, t0 + milliseconds(5), kRate), milliseconds(15));
    // The next frame began on time at 20 ms and took 8.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(20), t0 + milliseconds(28), kRate), milliseconds(12));
}

TEST(FramePacer, WakingLateOnceIsMadeUpByTheNextFrame) {
    FramePacer pacer;
    const Clock::time_point t0{};
    pacer.WaitAfterFrame(t0, t0 + milliseconds(5), kRate);  // next frame due at 20
    // It started 4 ms late (24) and took 5: the schedule still says 40.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(24), t0 + milliseconds(29), kRate), milliseconds(11));
}

TEST(FramePacer, ASlowFrameDoesNotWaitAndAVerySlowOneStartsANewSchedule) {
    FramePacer pacer;
    const Clock::time_point t0{};
    pacer.WaitAfterFrame(t0, t0 + milliseconds(5), kRate);  // due at 20
    // Done at 45, 5 ms after the 40 due: no wait, but within a frame, so the schedule holds.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(20), t0 + milliseconds(45), kRate), Clock::duration::zero());
    // Hence the frame after is due at 60.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(45), t0 + milliseconds(50), kRate), milliseconds(10));
    // A 200 ms stall: no burst of frames to catch up, the next one is a period after it.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(60), t0 + milliseconds(260), kRate), Clock::duration::zero());
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(260), t0 + milliseconds(265), kRate), milliseconds(15));
}

TEST(FramePacer, NoCapMeansNoWait) {
    FramePacer pacer;
    const Clock::time_point t0{};
    EXPECT_EQ(pacer.WaitAfterFrame(t0, t0 + milliseconds(1), 0), Clock::duration::zero());
    EXPECT_EQ(pacer.WaitAfterFrame(t0, t0 + milliseconds(1), -30), Clock::duration::zero());
    // A cap set later starts its schedule from that frame.
    EXPECT_EQ(pacer.WaitAfterFrame(t0 + milliseconds(100), t0 + milliseconds(104), kRate), milliseconds(16));
}

}  // namespace
