#include "platform/engine/Clock.h"

namespace engine {

double RealClock::NextFrame() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    last_ = now;
    return elapsed;
}

// Every frame, the first included, lasts exactly the frame time: n frames are n steps.
double VirtualClock::NextFrame() { return frameSeconds_; }

}  // namespace engine
