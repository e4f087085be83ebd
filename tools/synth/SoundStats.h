// Measurements that stand in for listening when there are no speakers: level, length, how
// a loop joins, and how bright the sound is.
#pragma once

#include <string>
#include <vector>

namespace tools::synth {

struct SoundStats {
    double seconds = 0.0;
    double peak = 0.0;  // of full scale
    double rms = 0.0;
    double dcOffset = 0.0;     // the mean sample: a sound off centre wastes headroom and thumps
    double seamStep = 0.0;     // |first - last| sample: the jump a loop makes at its seam
    double largestStep = 0.0;  // the largest jump between any two neighbours inside
    double zeroCrossingsPerSecond = 0.0;

    static SoundStats Measure(const std::vector<double>& samples, int sampleRate);
    std::string Text() const;
};

}  // namespace tools::synth
