/*
 * Writes a line per presented frame, plus a scene line when the name differs from the previous
 * frame's, so scenes A, B, A give three.
 */
#include "app/PresentLog.h"

namespace app {

PresentLog::PresentLog(const std::string& path) : out_(path, std::ios::out | std::ios::trunc) {}

long long PresentLog::Nanoseconds(Clock::time_point when) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
}

void PresentLog::Presented(Clock::time_point when, const std::string& sceneName) {
    // After a failed open or write, frames are no longer counted either.
    if (!out_) return;
    ++presents_;
    out_ << "present " << Nanoseconds(when) << '\n';
    // Without anyScene_, a first scene with an empty name would match the initial lastScene_ and
    // go unlogged.
    if (anyScene_ && sceneName == lastScene_) return;
    anyScene_ = true;
    lastScene_ = sceneName;
    out_ << "scene " << sceneName << ' ' << Nanoseconds(when) << std::endl;  // a watcher waits for it
}

}  // namespace app
