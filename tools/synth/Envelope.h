// The loudness shape of a note: attack, decay to the sustain level while the key is down,
// release after. Decay and release follow a squared curve, close to the exponential fade of
// a real instrument but reaching silence in finite time, so every note has a known end.
#pragma once

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

class Envelope final {
public:
    Envelope(const EnvelopeDef& definition, double gateSeconds);

    double LevelAt(double seconds) const;
    double lengthSeconds() const { return gate_ + definition_.release; }

private:
    double HeldLevelAt(double seconds) const;

    EnvelopeDef definition_;
    double gate_;
};

}  // namespace tools::synth
