// Frame pacing for the window's loop: how long to wait so that frames start 1/rate apart.
// It keeps a schedule rather than sleeping "period minus this frame", so waking late now and
// then does not slow the average; a loop that falls more than a frame behind starts a new
// schedule instead of racing to catch up. Pure: the caller passes the time and sleeps.
#pragma once

#include <chrono>

namespace engine {

class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    // Called when a frame that began at `frameStart` has been presented, at `now`;
    // `framesPerSecond` of 0 or less means no cap.
    Clock::duration WaitAfterFrame(Clock::time_point frameStart, Clock::time_point now, int framesPerSecond);
    // Forget the schedule, e.g. after the app slept in the background.
    void Reset() { started_ = false; }

private:
    Clock::time_point nextStart_{};
    bool started_ = false;
};

}  // namespace engine
