// One note of one instrument rendered on its own: every oscillator layer with the note's
// pitch movements (sweep, glide, vibrato, arpeggio), through the filters, shaped by the
// envelope. The Synthesizer mixes the voices.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

class Voice final {
public:
    Voice(const InstrumentDef& instrument, const NoteEvent& event, std::uint32_t seed, double sampleRate);

    // From the key going down to the end of the release.
    std::vector<double> Render() const;

private:
    double SemitonesAt(double seconds) const;
    double CutoffAt(const FilterDef& filter, double seconds, double hz) const;

    const InstrumentDef& instrument_;
    NoteEvent event_;
    std::uint32_t seed_;
    double sampleRate_;
};

}  // namespace tools::synth
