/*
 * Delays a signal through a circular line of samples and feeds smoothed repeats back into it, one
 * call per sample.
 */
#include "tools/synth/Echo.h"

#include <algorithm>
#include <cmath>

namespace tools::synth {
namespace {

// One-pole smoothing of each repeat: about 4 kHz at 44.1 kHz.
constexpr double kRepeatDamping = 0.45;

}  // namespace

Echo::Echo(const EchoDef& definition, double sampleRate)
    : definition_(definition),
      line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(definition.time * sampleRate))), 0.0) {}

double Echo::Process(double input) {
    // Read before the overwrite below, so the delay spans the full line.
    const double delayed = line_[position_];
    damped_ += kRepeatDamping * (delayed - damped_);
    line_[position_] = input + definition_.feedback * damped_;
    position_ = (position_ + 1) % line_.size();
    return input + definition_.mix * damped_;
}

double Echo::tailSeconds() const {
    if (definition_.feedback <= 0.0) return definition_.time;
    // At feedback 0.5 the ratio is about 9.97, giving a tail of about 10.97 delay times.
    return definition_.time * (1.0 + std::log(0.001) / std::log(definition_.feedback));
}

}  // namespace tools::synth
