/*
 * Derives the wait before the next frame from a running schedule of start times, which moves on
 * one period per capped call.
 */
#include "platform/sdl/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point frameStart, Clock::time_point now,
                                                       int framesPerSecond) {
    if (framesPerSecond <= 0) {
        started_ = false;
        return Clock::duration::zero();
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    nextStart_ = (started_ ? nextStart_ : frameStart) + period;
    started_ = true;
    // At 50 a second from 0 ms, starts fall due at 20, 40, 60: a second frame done at 45 waits
    // nothing, yet 60 stays next.
    if (nextStart_ <= now) {
        if (now - nextStart_ > period) nextStart_ = now;  // far behind: start over from now
        return Clock::duration::zero();
    }
    return nextStart_ - now;
}

}  // namespace engine
