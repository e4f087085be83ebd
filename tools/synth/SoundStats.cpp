/*
 * Measures a sample buffer in a single pass and formats the level, length and step figures as one
 * line of text, which leaves out the zero-crossing rate.
 */
#include "tools/synth/SoundStats.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace tools::synth {

SoundStats SoundStats::Measure(const std::vector<double>& samples, int sampleRate) {
    SoundStats stats;
    // Returning zeros here keeps the divisions below from dividing by zero.
    if (samples.empty() || sampleRate <= 0) return stats;
    stats.seconds = static_cast<double>(samples.size()) / sampleRate;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    std::size_t crossings = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        stats.peak = std::max(stats.peak, std::abs(samples[i]));
        sum += samples[i];
        sumOfSquares += samples[i] * samples[i];
        if (i == 0) continue;
        stats.largestStep = std::max(stats.largestStep, std::abs(samples[i] - samples[i - 1]));
        // Zero counts as positive, so -0.1, 0, 0.1 holds one crossing and 0.1, 0, 0.1 holds none.
        if ((samples[i - 1] < 0.0) != (samples[i] < 0.0)) ++crossings;
    }
    stats.rms = std::sqrt(sumOfSquares / static_cast<double>(samples.size()));
    stats.dcOffset = sum / static_cast<double>(samples.size());
    stats.seamStep = std::abs(samples.front() - samples.back());
    stats.zeroCrossingsPerSecond = static_cast<double>(crossings) / stats.seconds;
    return stats;
}

std::string SoundStats::Text() const {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(3);
    // The floor of 1e-9 keeps log10 finite, so silence prints as -180 dBFS; a peak of 0.5 prints
    // as -6.021.
    out << seconds << " s, peak " << peak << " (" << 20.0 * std::log10(std::max(peak, 1e-9)) << " dBFS), rms " << rms
        << " (" << 20.0 * std::log10(std::max(rms, 1e-9)) << " dBFS), dc " << std::setprecision(4) << dcOffset
        << std::setprecision(3) << ", seam step " << seamStep << ", largest step " << largestStep;
    return out.str();
}

}  // namespace tools::synth
