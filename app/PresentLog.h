// A record of the window's presented frames, for measuring the game from outside (the
// footprint benchmark): one line per presented frame, "present <ns>", and one line when a
// scene's first frame is presented, "scene <name> <ns>", the times in nanoseconds of the
// monotonic clock (CLOCK_MONOTONIC on Linux, the clock other processes can read too).
// Scene lines are flushed at once, so a watcher sees them while the game runs; frame lines
// are buffered and reach the file at the latest when the log ends.
// Owns its file.
#pragma once

#include <chrono>
#include <fstream>
#include <string>

namespace app {

class PresentLog final {
public:
    using Clock = std::chrono::steady_clock;

    // Opens (truncates) the file; check `ok`.
    explicit PresentLog(const std::string& path);
    bool ok() const { return static_cast<bool>(out_); }

    // A frame was presented at `when` while `sceneName` was the active scene.
    void Presented(Clock::time_point when, const std::string& sceneName);
    long long presents() const { return presents_; }

private:
    static long long Nanoseconds(Clock::time_point when);

    std::ofstream out_;
    std::string lastScene_;
    bool anyScene_ = false;
    long long presents_ = 0;
};

}  // namespace app
