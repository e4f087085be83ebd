#include "tools/synth/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "tools/synth/Echo.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Voice.h"

namespace tools::synth {
namespace {

constexpr double kRate = Synthesizer::kSampleRate;
// Effect tails longer than this are cut (with a fade): nobody waits for them.
constexpr double kMaxTailSeconds = 4.0;
// Below this (about -80 dB full scale) a tail is silence and is trimmed off.
constexpr double kSilence = 1e-4;
constexpr double kEndFadeSeconds = 0.005;
// The master high-pass that keeps the output centred on zero, far below anything audible.
constexpr double kDcCutoffHz = 12.0;

std::size_t ToSamples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

// Runs a stateful processor over the samples. On a loop it first plays the loop through it
// unheard, as many times as its tail needs, so the heard pass starts with the tail of the end.
template <typename Processor>
void RunProcessor(Processor& processor, std::vector<double>& samples, bool circular, double tailSeconds) {
    if (circular && !samples.empty()) {
        const double loopSeconds = static_cast<double>(samples.size()) / kRate;
        const int warmUps = std::clamp(static_cast<int>(std::ceil(tailSeconds / loopSeconds)), 1, 8);
        for (int pass = 0; pass < warmUps; ++pass)
            for (const double sample : samples) processor.Process(sample);
    }
    for (double& sample : samples) sample = processor.Process(sample);
}

class DcBlocker final {
public:
    double Process(double input) {
        const double output = input - previousInput_ + kPole * previousOutput_;
        previousInput_ = input;
        previousOutput_ = output;
        return output;
    }

private:
    static constexpr double kPole = 1.0 - 2.0 * std::numbers::pi * kDcCutoffHz / kRate;
    double previousInput_ = 0.0;
    double previousOutput_ = 0.0;
};

std::string ShowPeak(double peak) {
    std::ostringstream out;
    out.precision(3);
    out << peak;
    return out.str();
}

}  // namespace

std::vector<double> Synthesizer::MixVoices(const SoundDefinition& definition, std::size_t& length) {
    const bool loops = definition.loopSeconds.has_value();
    std::vector<double> mix(length, 0.0);
    for (std::size_t index = 0; index < definition.events.size(); ++index) {
        const NoteEvent& event = definition.events[index];
        // Each note's noise is seeded by its place in the file, never by the order of rendering.
        const auto seed = static_cast<std::uint32_t>(definition.seed * 2654435761u + index);
        const std::vector<double> voice = Voice(definition.instruments[event.instrument], event, seed, kRate).Render();
        const std::size_t start = ToSamples(event.start);
        if (!loops && start + voice.size() > mix.size()) {
            if (definition.lengthSeconds) {
                if (start >= mix.size()) continue;
            } else {
                mix.resize(start + voice.size(), 0.0);
            }
        }
        for (std::size_t n = 0; n < voice.size(); ++n) {
            const std::size_t at = start + n;
            if (loops) {
                mix[at % mix.size()] += voice[n];
            } else if (at < mix.size()) {
                mix[at] += voice[n];
            }
        }
    }
    length = mix.size();
    return mix;
}

void Synthesizer::ApplyMaster(const SoundDefinition& definition, std::vector<double>& samples, bool circular) {
    if (definition.echo.enabled) {
        Echo echo(definition.echo, kRate);
        RunProcessor(echo, samples, circular, echo.tailSeconds());
    }
    if (definition.reverb.enabled) {
        Reverb reverb(definition.reverb, kRate);
        RunProcessor(reverb, samples, circular, reverb.tailSeconds());
    }
    for (double& sample : samples) sample *= definition.gain;
    DcBlocker blocker;
    RunProcessor(blocker, samples, circular, 0.5);
}

void Synthesizer::TrimTail(std::vector<double>& samples) {
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](double s) { return std::abs(s) > kSilence; });
    samples.resize(static_cast<std::size_t>(samples.rend() - last));
}

RenderedSound Synthesizer::Render(const SoundDefinition& definition) {
    const bool loops = definition.loopSeconds.has_value();
    std::size_t length = 0;
    if (loops) length = ToSamples(*definition.loopSeconds);
    if (definition.lengthSeconds) length = ToSamples(*definition.lengthSeconds);
    std::vector<double> samples = MixVoices(definition, length);
    if (!loops && !definition.lengthSeconds) {
        double tail = 0.0;
        if (definition.echo.enabled) tail += Echo(definition.echo, kRate).tailSeconds();
        if (definition.reverb.enabled) tail += Reverb(definition.reverb, kRate).tailSeconds();
        samples.resize(samples.size() + ToSamples(std::min(tail, kMaxTailSeconds)), 0.0);
    }
    ApplyMaster(definition, samples, loops);
    if (!loops) {
        if (!definition.lengthSeconds) TrimTail(samples);
        // The very end fades out, so a cut tail or a truncated note never ends in a click.
        const std::size_t fade = std::min(samples.size(), ToSamples(kEndFadeSeconds));
        for (std::size_t n = 0; n < fade; ++n)
            samples[samples.size() - 1 - n] *= static_cast<double>(n) / static_cast<double>(fade);
    }
    double peak = 0.0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak >= kMaxPeak)
        throw SoundError(definition.sourceName, definition.gainPosition,
                         "the mix peaks at " + ShowPeak(peak) + " of full scale and would clip: lower the gain");
    return RenderedSound{std::move(samples), kSampleRate, loops};
}

}  // namespace tools::synth
