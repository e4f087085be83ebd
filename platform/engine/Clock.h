// Where frame times come from: the real clock when playing, a virtual one that advances by
// a fixed frame time in tests and replays, so the same inputs give the same run.
#pragma once

#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Called once at the start of every frame; returns the seconds the frame lasted.
    virtual double NextFrame() = 0;
    // Whether the loop should sleep to meet a target frame rate.
    virtual bool IsReal() const = 0;
};

class RealClock final : public Clock {
public:
    double NextFrame() override;
    bool IsReal() const override { return true; }

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

class VirtualClock final : public Clock {
public:
    // 1/60 s by default, or 0.02 s to match the physics step one for one.
    explicit VirtualClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    double NextFrame() override;
    bool IsReal() const override { return false; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
};

}  // namespace engine
