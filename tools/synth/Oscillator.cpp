#include "tools/synth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::synth {
namespace {

// The correction that rounds off a unit jump at phase 0 over one sample either side.
double PolyBlep(double phase, double dt) {
    if (phase < dt) {
        const double t = phase / dt;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double t = (phase - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed) : wave_(wave), duty_(duty), noise_(seed | 1u) {}

double Oscillator::NextNoise() {
    // xorshift32: fast, deterministic and plenty random for hiss and drums.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<double>(noise_) / 2147483647.5 - 1.0;
}

double Oscillator::Next(double dt) {
    dt = std::clamp(dt, 0.0, 0.5);
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Triangle: {
            // A quarter cycle ahead, so a note starts at zero and rises, as the sine does.
            const double shifted = std::fmod(phase_ + 0.25, 1.0);
            value = 1.0 - 4.0 * std::abs(shifted - 0.5);
            break;
        }
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Wave::Square: {
            const double falling = std::fmod(phase_ + 1.0 - duty_, 1.0);
            value = (phase_ < duty_ ? 1.0 : -1.0) + PolyBlep(phase_, dt) - PolyBlep(falling, dt);
            value -= 2.0 * duty_ - 1.0;  // no DC: a narrow pulse would otherwise sit off centre
            break;
        }
        case Wave::Noise:
            value = NextNoise();
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return value;
}

}  // namespace tools::synth
