// How the window's loop keeps to the screen's rate. Where presenting waits for the screen
// (vsync that the driver offers and honours) nothing more is needed; without it (software
// drawing, a driver that ignores the request) the loop is paced to the display's refresh,
// 60 Hz when the display does not say. The game's target frame rate caps the rate only when
// it is below the screen's: a target at or above it (the game asks for 300) means "as fast
// as the screen shows", as on a phone. A vsync that lets frames through much faster than the
// refresh is found out over the first frames and pacing takes over.
// Pure: the caller passes the times, sleeps and presents.
#pragma once

#include "platform/sdl/FramePacer.h"

namespace engine {

class PresentPacer final {
public:
    using Clock = FramePacer::Clock;
    static constexpr int kUnknownRefreshHz = 60;
    // Frames watched before a vsync is believed, and how much faster than the refresh they
    // may come on average before it is not.
    static constexpr int kVsyncCheckFrames = 30;
    static constexpr double kVsyncTolerance = 0.75;

    // `vsync`: presenting was asked to wait for the screen and the driver said yes;
    // `refreshHz` of 0 or less: the display did not say.
    PresentPacer(bool vsync, int refreshHz);

    void SetRefreshRate(int refreshHz);
    int refreshRate() const { return refreshHz_; }
    bool vsyncHolds() const { return vsync_; }

    // The frames per second the loop keeps to for the game's target (0 or less: no target).
    int FrameRate(int targetFrameRate) const;
    // After a frame that began at `frameStart` was presented at `now`: how long to wait
    // before the next one starts.
    Clock::duration WaitAfterFrame(Clock::time_point frameStart, Clock::time_point now, int targetFrameRate);
    // Forget the schedule and the vsync check's frames, e.g. after the app slept.
    void Reset();

private:
    void CheckVsync(Clock::time_point now);

    FramePacer pacer_;
    bool vsync_;
    int refreshHz_ = kUnknownRefreshHz;
    int checkedFrames_ = 0;
    Clock::time_point checkStart_{};
};

}  // namespace engine
