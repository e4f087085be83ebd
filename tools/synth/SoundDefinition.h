// What a sound file describes, after parsing: instruments and every note as an event in
// seconds, plus the settings of the whole piece. Plain data, produced by SoundParser and
// consumed by Synthesizer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/SoundError.h"

namespace tools::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct OscillatorDef {
    Wave wave = Wave::Sine;
    double duty = 0.5;         // square only: fraction of the period spent high
    double detuneCents = 0.0;  // layers a few cents apart beat against each other: a fuller tone
    int octave = 0;
    double gain = 1.0;
};

struct EnvelopeDef {
    double attack = 0.005;  // seconds; never zero, an instant start clicks
    double decay = 0.1;
    double sustain = 0.8;  // level 0..1 held while the note is down
    double release = 0.05;
};

struct VibratoDef {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // semitones either way
    double delay = 0.0;  // seconds before it fades in, as a singer would
};

struct SweepDef {
    double from = 0.0;  // semitones from the note's pitch at its start
    double to = 0.0;    // ... and after `time`
    double time = 0.0;
};

struct ArpDef {
    std::vector<double> offsets;  // semitones, cycled
    double step = 0.05;           // seconds per offset
};

struct FilterDef {
    bool enabled = false;
    double cutoff = 1000.0;  // Hz, or a multiple of the note's pitch when keyTracked
    bool keyTracked = false;
    std::optional<double> to;  // cutoff reached after sweepTime (same unit as cutoff)
    double sweepTime = 0.0;
    double q = 0.707;
};

struct InstrumentDef {
    std::string name;
    SourcePosition position;
    std::vector<OscillatorDef> oscillators;
    EnvelopeDef envelope;
    VibratoDef vibrato;
    SweepDef sweep;
    ArpDef arp;
    FilterDef lowpass;
    FilterDef highpass;
    double gain = 1.0;
    std::optional<double> pitchHz;  // what a hit "x" plays: drums have their own pitch
    double gate = 0.9;              // fraction of a track note's length the key stays down
};

struct NoteEvent {
    std::size_t instrument = 0;
    double start = 0.0;  // seconds
    double gate = 0.0;   // seconds the key is down; the release comes after
    double hz = 440.0;
    double toHz = 440.0;  // pitch reached at the end of the gate (a glide), usually hz
    double velocity = 1.0;
};

struct EchoDef {
    bool enabled = false;
    double time = 0.25;  // seconds
    double feedback = 0.3;
    double mix = 0.25;
};

struct ReverbDef {
    bool enabled = false;
    double size = 0.5;  // 0..1, a small room to a hall
    double damp = 0.5;  // 0..1, how fast the highs die away
    double mix = 0.2;
};

struct SoundDefinition {
    std::string sourceName;
    double tempo = 120.0;  // quarter notes per minute
    int meter = 4;         // beats per bar
    std::optional<double> loopSeconds;
    std::optional<double> lengthSeconds;
    double gain = 1.0;
    SourcePosition gainPosition;
    std::uint32_t seed = 1;
    EchoDef echo;
    ReverbDef reverb;
    std::vector<InstrumentDef> instruments;
    std::vector<NoteEvent> events;
};

}  // namespace tools::synth
