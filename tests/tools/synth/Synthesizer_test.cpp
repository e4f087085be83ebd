// Rendering: the same file gives the same bytes, notes have the pitch and length written,
// loops join without a jump, and a mix that would clip is refused.
#include "tools/synth/Synthesizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "tools/synth/SoundParser.h"
#include "tools/synth/SoundStats.h"
#include "tools/synth/WavFile.h"

namespace tools::synth {
namespace {

RenderedSound RenderText(const std::string& text) {
    return Synthesizer::Render(SoundParser::Parse(text, "test.sound"));
}

TEST(Synthesizer, GivesTheSameBytesEveryRun) {
    const std::string text =
        "seed 42\ngain 0.3\nreverb size=0.6 mix=0.3\necho time=0.1 feedback=0.4\n"
        "instrument hiss\n  osc noise\n  osc square duty=0.3 gain=0.3\n  vibrato rate=6 depth=0.5\n  pitch 300hz\n"
        "  lowpass 3000 to=300 time=0.2\n"
        "play hiss x for=0.2\nplay hiss A3 to=A5 at=0.1 for=0.3\n";
    const std::string first = EncodeWav(RenderText(text));
    EXPECT_EQ(first, EncodeWav(RenderText(text)));
    // The seed matters: it is the noise that is reproducible, not silence.
    std::string reseeded = text;
    reseeded.replace(reseeded.find("42"), 2, "43");
    EXPECT_NE(first, EncodeWav(RenderText(reseeded)));
}

TEST(Synthesizer, PlaysANoteAtItsPitchForItsLength) {
    struct Case {
        std::string note;
        double hz;
        std::string length;  // at 60 bpm a quarter note is one second
        double seconds;
    };
    const Case cases[] = {{"A4", 440.0, "/4", 1.0}, {"A3", 220.0, "/2", 2.0}, {"E5", 659.255, "/8", 0.5}};
    for (const Case& c : cases) {
        const RenderedSound sound = RenderText(
            "tempo 60\ngain 0.5\ninstrument pure\n  osc sine\n  env attack=0.001 decay=0.001 sustain=1 release=0.002\n "
            " gate 1\n"
            "track pure\n  " +
            c.note + c.length + "\n");
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_FALSE(sound.loops);
        // The key is down for the note's length, then a 2 ms release.
        EXPECT_NEAR(static_cast<double>(sound.samples.size()) / 44100.0, c.seconds + 0.002, 0.001) << c.note;
        const SoundStats stats = SoundStats::Measure(sound.samples, sound.sampleRate);
        // A sine crosses zero twice a cycle.
        EXPECT_NEAR(stats.zeroCrossingsPerSecond, 2.0 * c.hz, 2.0 * c.hz * 0.005 + 2.0) << c.note;
        EXPECT_NEAR(stats.rms, 0.5 * std::sqrt(0.5), 0.005) << c.note;
        EXPECT_LT(stats.peak, 1.0);
    }
}

TEST(Synthesizer, LoopsWithTheTailsOfTheEndAtTheStart) {
    // The last note rings on past the end of the loop; on a circle its release comes back in
    // at the start, so the seam is no bigger a step than the steps inside the sound.
    const RenderedSound sound = RenderText(
        "tempo 120\nloop 1\ngain 0.3\necho beats=0.75 feedback=0.5 mix=0.4\n"
        "instrument pad\n  osc triangle\n  osc saw gain=0.2 detune=8\n  env attack=0.02 release=0.4\n  gate 1\n"
        "track pad\n  C4/4 E4 G4 C5\n");
    ASSERT_TRUE(sound.loops);
    EXPECT_EQ(sound.samples.size(), 88200u);  // one bar of four beats at 120 bpm
    const SoundStats stats = SoundStats::Measure(sound.samples, sound.sampleRate);
    EXPECT_GT(std::abs(sound.samples.front()), 0.01) << "the release of the last note should sound at the start";
    EXPECT_LE(stats.seamStep, 0.05);
    EXPECT_LE(stats.seamStep, stats.largestStep);
}

TEST(Synthesizer, RefusesAMixThatWouldClipAndNamesTheGainLine) {
    const std::string loud = "instrument wall\n  osc square gain=2\n\ngain 1.5\nplay wall C3 for=0.2\n";
    try {
        RenderText(loud);
        ADD_FAILURE() << "a clipping mix was accepted";
    } catch (const SoundError& error) {
        EXPECT_EQ(error.position().line, 4);
        EXPECT_NE(error.message().find("would clip"), std::string::npos) << error.what();
    }
    std::string quiet = loud;
    quiet.replace(quiet.find("gain 1.5"), 8, "gain 0.2");
    const SoundStats stats = SoundStats::Measure(RenderText(quiet).samples, Synthesizer::kSampleRate);
    EXPECT_LT(stats.peak, Synthesizer::kMaxPeak);
    EXPECT_GT(stats.peak, 0.2);
}

TEST(Synthesizer, KeepsANarrowPulseCentredOnZero) {
    // A 10% pulse sits far below zero on its own; off centre it would waste headroom and
    // thump when it starts and stops. Cut off while the key is down, so that no tail can
    // average an offset away.
    const RenderedSound sound = RenderText(
        "length 0.3\ngain 0.5\ninstrument reed\n  osc square duty=0.1\n"
        "  env attack=0.005 decay=0.1 sustain=1 release=0.05\nplay reed A2 for=0.5\n");
    const SoundStats stats = SoundStats::Measure(sound.samples, sound.sampleRate);
    EXPECT_GT(stats.rms, 0.1);
    EXPECT_LT(std::abs(stats.dcOffset), 0.002);
    EXPECT_DOUBLE_EQ(SoundStats::Measure({0.5, 0.5, -0.5, 0.5}, 44100).dcOffset, 0.25);
}

TEST(WavFile, EncodesSixteenBitMonoThatDecodesBack) {
    const RenderedSound sound{{0.0, 0.5, -0.5, 1.0, -1.0}, 44100, false};
    const std::string bytes = EncodeWav(sound);
    EXPECT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    int rate = 0;
    const std::vector<double> decoded = DecodeWav(bytes, rate);
    EXPECT_EQ(rate, 44100);
    ASSERT_EQ(decoded.size(), sound.samples.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) EXPECT_NEAR(decoded[i], sound.samples[i], 1.0 / 32767.0);
}

}  // namespace
}  // namespace tools::synth
