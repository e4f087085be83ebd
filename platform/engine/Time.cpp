/*
 * Turns each frame's real length into scaled game time, which the scale and the holds can slow or
 * stop, while the real clock takes the whole length.
 */
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    // NaN passes a plain `scale < 0` test, and once multiplied into time_ it would never leave.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error("time scale ", scale, " refused: it must be a finite value of 0 or more");
        return;
    }
    timeScale_ = scale;
}

void Time::Release() {
    // A count below zero would swallow the next Hold: from -1 it reaches only 0, and time runs on.
    if (holds_ == 0) {
        Log::Error("time released more often than it was held; the release is ignored");
        return;
    }
    --holds_;
}

void Time::BeginFrame(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    realtime_ += realSeconds;
    // A long stall (a breakpoint, the app in the background) must not become one huge step.
    const double capped = std::min(realSeconds, static_cast<double>(kMaximumDeltaTime));
    // At scale 0.5 a 2 s stall adds about 0.167 s here, but 2 s to realtime_.
    const double scaled = held() ? 0.0 : capped * static_cast<double>(timeScale_);
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    fixedAccumulator_ += scaled;
}

}  // namespace engine
