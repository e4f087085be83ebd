/*
 * Computes a note's level at a time from its start, with the release fading from the level held at
 * the gate's end.
 */
#include "tools/synth/Envelope.h"

#include <algorithm>

namespace tools::synth {

Envelope::Envelope(const EnvelopeDef& definition, double gateSeconds) : definition_(definition), gate_(gateSeconds) {}

double Envelope::HeldLevelAt(double t) const {
    if (t < definition_.attack) return t / definition_.attack;
    const double intoDecay = (t - definition_.attack) / definition_.decay;
    if (intoDecay >= 1.0) return definition_.sustain;
    const double left = 1.0 - intoDecay;
    return definition_.sustain + (1.0 - definition_.sustain) * left * left;
}

double Envelope::LevelAt(double t) const {
    if (t < 0.0) return 0.0;
    if (t < gate_) return HeldLevelAt(t);
    const double intoRelease = (t - gate_) / definition_.release;
    if (intoRelease >= 1.0) return 0.0;
    const double left = 1.0 - intoRelease;
    // A gate ending inside attack or decay fades from the level reached there. Halfway through the
    // release a quarter of it remains.
    return HeldLevelAt(gate_) * left * left;
}

}  // namespace tools::synth
