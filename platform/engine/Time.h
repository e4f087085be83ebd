// The engine's time readings for the current frame. The engine advances it; everything
// else reads it. Scaled values stop at time scale 0 (the pause); unscaled ones do not.
#pragma once

#include <cstdint>

namespace engine {

class Time final {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // physics step, seconds of scaled time
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // longest frame the game sees, seconds

    float timeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused (logged) and leave the scale as it was.
    void SetTimeScale(float scale);

    // While something covers the whole app (a full-screen ad), scaled time stands still
    // whatever the time scale says, so nothing the game does under it can restart the world.
    // Unscaled time runs on. Holds nest: each Hold is ended by one Release.
    void Hold() { ++holds_; }
    void Release();
    bool held() const { return holds_ > 0; }

    // Scaled frame time; inside a physics step it is the fixed step.
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    // The game clock: scaled seconds since start.
    double time() const { return time_; }
    // Real seconds since start.
    double realtimeSinceStartup() const { return realtime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Frames per second the game asks for. A window never shows more than its screen does
    // (vsync, or pacing to the display's refresh): a target at or above the screen's rate
    // means "as fast as the screen shows", a lower one caps the rate, 0 or less asks nothing.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    friend class Engine;
    // Starts a new frame that lasted `realSeconds` of real time.
    void BeginFrame(double realSeconds);

    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realtime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = 60;
    int holds_ = 0;
};

}  // namespace engine
