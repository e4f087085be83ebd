/*
 * Decides after each presented frame whether the screen's own wait is enough or the FramePacer
 * must supply one. While vsync is trusted and no lower target applies, frame times feed a check
 * that can withdraw that trust.
 */
#include "platform/sdl/PresentPacer.h"

#include <chrono>

#include "platform/engine/Log.h"

namespace engine {

PresentPacer::PresentPacer(bool vsync, int refreshHz) : vsync_(vsync) { SetRefreshRate(refreshHz); }

void PresentPacer::SetRefreshRate(int refreshHz) { refreshHz_ = refreshHz > 0 ? refreshHz : kUnknownRefreshHz; }

int PresentPacer::FrameRate(int targetFrameRate) const {
    // On a 60 Hz screen a target of 300 or 0 gives 60, and 30 stays 30.
    if (targetFrameRate <= 0 || targetFrameRate >= refreshHz_) return refreshHz_;
    return targetFrameRate;
}

PresentPacer::Clock::duration PresentPacer::WaitAfterFrame(Clock::time_point frameStart, Clock::time_point now,
                                                           int targetFrameRate) {
    const int rate = FrameRate(targetFrameRate);
    if (vsync_ && rate == refreshHz_) {
        CheckVsync(now);
        // Presenting already waited for the screen; the next frame may start at once.
        if (vsync_) return Clock::duration::zero();
    }
    return pacer_.WaitAfterFrame(frameStart, now, rate);
}

void PresentPacer::CheckVsync(Clock::time_point now) {
    if (checkedFrames_ == kVsyncCheckFrames) return;  // believed
    if (checkedFrames_++ == 0) {
        checkStart_ = now;
        return;
    }
    if (checkedFrames_ < kVsyncCheckFrames) return;
    const std::chrono::duration<double> watched = now - checkStart_;
    // Thirty timestamps span 29 intervals: at 60 Hz about 0.483 s is expected, and less than about
    // 0.363 s counts as not waiting.
    const double expected = (kVsyncCheckFrames - 1) / static_cast<double>(refreshHz_);
    if (watched.count() < expected * kVsyncTolerance) {
        // Nothing sets this back to true, and the same WaitAfterFrame call goes on to the pacer.
        vsync_ = false;
        Log::Debug("presenting does not wait for the screen (", kVsyncCheckFrames - 1, " frames in ",
                   watched.count(), " s); frames are paced to ", refreshHz_, " Hz");
    }
}

void PresentPacer::Reset() {
    pacer_.Reset();
    if (vsync_) checkedFrames_ = 0;
}

}  // namespace engine
