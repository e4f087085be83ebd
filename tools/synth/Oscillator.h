// One band-limited oscillator. Square and saw use polyBLEP corrections at their jumps, so
// high notes keep a clean tone instead of the harsh aliasing of naive waves. Noise comes from
// a seeded generator, so the same file always gives the same bytes.
#pragma once

#include <cstdint>

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

class Oscillator final {
public:
    Oscillator(Wave wave, double duty, std::uint32_t seed);

    // The next sample for a frequency expressed in cycles per sample (hz / sample rate).
    double Next(double cyclesPerSample);

private:
    double NextNoise();

    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    std::uint32_t noise_;
};

}  // namespace tools::synth
