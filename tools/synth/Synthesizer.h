// Renders a SoundDefinition to samples: every note as a Voice, mixed, then the echo, the
// reverb and the master gain. A looping piece is rendered on a circle: the release and echo
// tails that run past the end come back in at the start, so the last sample leads into the
// first as smoothly as any two neighbours and the loop has no seam to hear.
#pragma once

#include <vector>

#include "tools/synth/SoundDefinition.h"

namespace tools::synth {

struct RenderedSound {
    std::vector<double> samples;  // -1..1 full scale
    int sampleRate = 0;
    bool loops = false;
};

class Synthesizer final {
public:
    static constexpr int kSampleRate = 44100;
    // Highest peak allowed; above it a sound is an error, not something to quietly squash.
    static constexpr double kMaxPeak = 0.99;

    // Throws SoundError (at the gain line) when the result would clip.
    static RenderedSound Render(const SoundDefinition& definition);

private:
    static std::vector<double> MixVoices(const SoundDefinition& definition, std::size_t& length);
    static void ApplyMaster(const SoundDefinition& definition, std::vector<double>& samples, bool circular);
    static void TrimTail(std::vector<double>& samples);
};

}  // namespace tools::synth
