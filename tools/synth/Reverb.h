// A small room reverb in the Schroeder-Moorer style (eight damped combs into four
// all-passes), in mono. It glues the instruments of a piece together.
#pragma once

#include <array>
#include <vector>

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

class Reverb final {
public:
    Reverb(const ReverbDef& definition, double sampleRate);

    double Process(double input);
    double tailSeconds() const;

private:
    struct Comb {
        std::vector<double> line;
        std::size_t position = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t position = 0;
    };

    ReverbDef definition_;
    double feedback_;
    double sampleRate_;
    std::array<Comb, 8> combs_;
    std::array<AllPass, 4> allPasses_;
};

}  // namespace tools::synth
