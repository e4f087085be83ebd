/*
 * Computes a note one sample at a time. The pitch offset in semitones turns the event's base
 * frequency into the current one, which drives the oscillator layers and any key-tracked cutoff.
 * The summed layers then pass the low-pass, the high-pass, the envelope and the gain, in that
 * order. Oscillators and filters are built afresh inside each render, so no sound state carries
 * over between calls.
 */
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/StateVariableFilter.h"

namespace tools::synth {
namespace {

// Vibrato fades in over this long after its delay, so it swells rather than switching on.
constexpr double kVibratoFadeSeconds = 0.15;

// Depends on nothing but its two inputs, so a note renders the same noise on every run. The
// multipliers are odd and the arithmetic wraps at 32 bits, so different layers of one seed never
// share a result.
std::uint32_t MixSeed(std::uint32_t seed, std::uint32_t layer) {
    std::uint32_t h = seed * 0x9E3779B1u + layer * 0x85EBCA77u + 0x165667B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

}  // namespace

Voice::Voice(const InstrumentDef& instrument, const NoteEvent& event, std::uint32_t seed, double sampleRate)
    : instrument_(instrument), event_(event), seed_(seed), sampleRate_(sampleRate) {}

double Voice::SemitonesAt(double t) const {
    double semitones = 0.0;
    const SweepDef& sweep = instrument_.sweep;
    // Going from 12 to 0 over 0.2 s gives 6 at 0.1 s and stays at 0 from 0.2 s on.
    if (sweep.from != 0.0 || sweep.to != 0.0)
        semitones += sweep.from + (sweep.to - sweep.from) * std::min(t / sweep.time, 1.0);
    // The glide is linear in semitones: 220 to 440 Hz is 6 semitones up at half the gate, about
    // 311 Hz. It holds the target through the release, and the gate check avoids dividing by zero.
    if (event_.toHz != event_.hz && event_.gate > 0.0)
        semitones += 12.0 * std::log2(event_.toHz / event_.hz) * std::min(t / event_.gate, 1.0);
    const VibratoDef& vibrato = instrument_.vibrato;
    if (vibrato.depth > 0.0 && t > vibrato.delay) {
        const double fade = std::min((t - vibrato.delay) / kVibratoFadeSeconds, 1.0);
        semitones += vibrato.depth * fade * std::sin(2.0 * std::numbers::pi * vibrato.rate * (t - vibrato.delay));
    }
    const ArpDef& arp = instrument_.arp;
    if (!arp.offsets.empty()) {
        // With a step of 0.05 s and three offsets, 0.17 s is step 3, which wraps to the first
        // offset.
        const auto step = static_cast<std::size_t>(t / arp.step);
        semitones += arp.offsets[step % arp.offsets.size()];
    }
    return semitones;
}

double Voice::CutoffAt(const FilterDef& filter, double t, double hz) const {
    double cutoff = filter.cutoff;
    // Sweeps by equal ratios, not equal steps: 400 to 1600 passes 800 halfway.
    if (filter.to) cutoff *= std::pow(*filter.to / filter.cutoff, std::min(t / filter.sweepTime, 1.0));
    // A tracked cutoff is a multiple of the current pitch, so it follows glides and vibrato too: 4
    // at 220 Hz is 880 Hz.
    return filter.keyTracked ? cutoff * hz : cutoff;
}

std::vector<double> Voice::Render() const {
    const Envelope envelope(instrument_.envelope, event_.gate);
    const auto length = static_cast<std::size_t>(std::ceil(envelope.lengthSeconds() * sampleRate_));
    std::vector<Oscillator> oscillators;
    std::vector<double> layerRatio;
    for (std::size_t i = 0; i < instrument_.oscillators.size(); ++i) {
        const OscillatorDef& osc = instrument_.oscillators[i];
        oscillators.emplace_back(osc.wave, osc.duty, MixSeed(seed_, static_cast<std::uint32_t>(i)));
        layerRatio.push_back(std::exp2(osc.octave + osc.detuneCents / 1200.0));
    }
    StateVariableFilter lowpass(StateVariableFilter::Mode::LowPass);
    StateVariableFilter highpass(StateVariableFilter::Mode::HighPass);
    std::vector<double> samples(length);
    const double scale = instrument_.gain * event_.velocity;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / sampleRate_;
        const double hz = event_.hz * std::exp2(SemitonesAt(t) / 12.0);
        double value = 0.0;
        for (std::size_t i = 0; i < oscillators.size(); ++i)
            value += instrument_.oscillators[i].gain * oscillators[i].Next(hz * layerRatio[i] / sampleRate_);
        if (instrument_.lowpass.enabled)
            value = lowpass.Process(value, CutoffAt(instrument_.lowpass, t, hz), instrument_.lowpass.q, sampleRate_);
        if (instrument_.highpass.enabled)
            value = highpass.Process(value, CutoffAt(instrument_.highpass, t, hz), instrument_.highpass.q, sampleRate_);
        samples[n] = value * envelope.LevelAt(t) * scale;
    }
    return samples;
}

}  // namespace tools::synth
