/*
 * Filters one sample per call and carries its state in ic1_ and ic2_, so samples must arrive in
 * order and each signal needs its own object.
 */
#include "tools/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::synth {

double StateVariableFilter::Process(double input, double cutoffHz, double q, double sampleRate) {
    // Staying below half the sample rate keeps the tangent finite and positive.
    const double cutoff = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
    const double g = std::tan(std::numbers::pi * cutoff / sampleRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return mode_ == Mode::LowPass ? v2 : input - k * v1 - v2;
}

}  // namespace tools::synth
