// A feedback delay whose repeats lose their highs, like a tape echo: it gives short effects
// and leads a sense of space without smearing them.
#pragma once

#include <vector>

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

class Echo final {
public:
    Echo(const EchoDef& definition, double sampleRate);

    double Process(double input);
    // Seconds for the repeats to fall by 60 dB.
    double tailSeconds() const;

private:
    EchoDef definition_;
    std::vector<double> line_;
    std::size_t position_ = 0;
    double damped_ = 0.0;
};

}  // namespace tools::synth
