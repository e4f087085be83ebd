#include "tools/synth/Reverb.h"

#include <cmath>

namespace tools::synth {
namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so their echoes never line up into a
// metallic ring (the classic Freeverb tuning).
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr double kAllPassFeedback = 0.5;
constexpr double kInputGain = 0.015;  // eight combs add up: keep the wet level near the dry one

std::size_t Scaled(int length, double sampleRate) {
    return static_cast<std::size_t>(std::lround(length * sampleRate / 44100.0));
}

}  // namespace

Reverb::Reverb(const ReverbDef& definition, double sampleRate)
    : definition_(definition), feedback_(0.7 + 0.28 * definition.size), sampleRate_(sampleRate) {
    for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].line.assign(Scaled(kCombLengths[i], sampleRate), 0.0);
    for (std::size_t i = 0; i < allPasses_.size(); ++i)
        allPasses_[i].line.assign(Scaled(kAllPassLengths[i], sampleRate), 0.0);
}

double Reverb::Process(double input) {
    const double damp = 0.4 * definition_.damp;
    double wet = 0.0;
    for (Comb& comb : combs_) {
        const double out = comb.line[comb.position];
        comb.store = out * (1.0 - damp) + comb.store * damp;
        comb.line[comb.position] = input * kInputGain + comb.store * feedback_;
        comb.position = (comb.position + 1) % comb.line.size();
        wet += out;
    }
    for (AllPass& pass : allPasses_) {
        const double buffered = pass.line[pass.position];
        pass.line[pass.position] = wet + buffered * kAllPassFeedback;
        pass.position = (pass.position + 1) % pass.line.size();
        wet = buffered - wet;
    }
    return input + definition_.mix * wet;
}

double Reverb::tailSeconds() const {
    const double longest = static_cast<double>(Scaled(kCombLengths.back(), sampleRate_)) / sampleRate_;
    return longest * std::log(0.001) / std::log(feedback_);
}

}  // namespace tools::synth
