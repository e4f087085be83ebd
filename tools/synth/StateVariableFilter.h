// A resonant two-pole filter (the trapezoidal state-variable form), stable even while its
// cutoff sweeps every sample, which the filter sweeps of effects and basses need.
#pragma once

namespace tools::synth {

class StateVariableFilter final {
public:
    enum class Mode { LowPass, HighPass };

    explicit StateVariableFilter(Mode mode) : mode_(mode) {}

    double Process(double input, double cutoffHz, double q, double sampleRate);

private:
    Mode mode_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace tools::synth
