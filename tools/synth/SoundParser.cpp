/*
 * Turns the text of a sound file into a SoundDefinition in two passes. The first goes line by
 * line: an unindented line opens a block or stores a setting or a play, and an indented one adds
 * to the block named by block_. Plays, track words and phrase words are only collected then, since
 * the tempo, instruments and phrases they depend on may come further down. Finish makes the second
 * pass, which converts beats and bars to seconds and turns plays and tracks into events. A mistake
 * in either pass throws SoundError, so no half-read definition gets out.
 */
#include "tools/synth/SoundParser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "tools/synth/Pitch.h"

namespace tools::synth {
namespace {

// Bounds length, at and for one by one, so a play with at=600 for=600 still passes and ends at
// 1200 s.
constexpr double kMaxSeconds = 600.0;

// A stream drops trailing zeros, so messages say 7.5 where std::to_string would give 7.500000.
std::string Show(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// No return is needed after the last line because Fail is declared noreturn.
Wave ReadWave(const Statement& statement, const Word& word) {
    if (word.text == "sine") return Wave::Sine;
    if (word.text == "triangle") return Wave::Triangle;
    if (word.text == "square") return Wave::Square;
    if (word.text == "saw") return Wave::Saw;
    if (word.text == "noise") return Wave::Noise;
    statement.Fail(word, "unknown wave \"" + word.text + "\" (sine, triangle, square, saw or noise)");
}

// A trailing x makes the number a multiple of the note's pitch: 4x yields 4 with keyTracked true,
// while 800 yields 800 Hz with it false. The two forms have separate ranges, and the shortened
// word keeps its position so an error still points into the file.
double ReadCutoff(const Statement& statement, const Word& word, bool& keyTracked) {
    keyTracked = word.text.ends_with('x');
    if (keyTracked) return statement.Number(Word{word.text.substr(0, word.text.size() - 1), word.position}, 0.1, 64.0);
    return statement.Number(word, 10.0, 20000.0);
}

}  // namespace

SoundParser::SoundParser(const std::string& sourceName) : file_(sourceName) { definition_.sourceName = sourceName; }

SoundDefinition SoundParser::Parse(std::string_view text, const std::string& sourceName) {
    SoundParser parser(sourceName);
    for (const SourceLine& line : SplitLines(text)) parser.ReadLine(line);
    parser.Finish();
    // A member is not moved by a plain return, so without std::move the whole definition would be
    // copied.
    return std::move(parser.definition_);
}

void SoundParser::ReadLine(const SourceLine& line) {
    if (!line.indented) {
        // Closing the block first means that a setting or play leaves none open, and an indented
        // line after it is an error. ReadTopLevel opens a new one for instrument, track and
        // phrase.
        block_ = Block::None;
        ReadTopLevel(Statement(file_, line));
        return;
    }
    switch (block_) {
        case Block::None:
            // words[0] exists because SplitLines drops lines without words.
            throw SoundError(file_, line.words[0].position,
                             "an indented line belongs under an instrument, track or phrase");
        case Block::Instrument:
            ReadInstrumentLine(Statement(file_, line));
            return;
        case Block::Track:
            // The words are stored unread, so a track may run over many lines; the sequencer gets
            // them in file order.
            tracks_.back().words.insert(tracks_.back().words.end(), line.words.begin(), line.words.end());
            return;
        case Block::Phrase:
            openPhrase_->words.insert(openPhrase_->words.end(), line.words.begin(), line.words.end());
            return;
    }
}

void SoundParser::MarkSet(const Statement& statement) {
    // emplace leaves an existing entry alone, so on a repeat seen still holds the position of the
    // first setting, which the message quotes.
    const auto [seen, inserted] = settingsSeen_.emplace(statement.keyword().text, statement.keyword().position);
    if (!inserted)
        statement.Fail(statement.keyword(),
                       statement.keyword().text + " is already set on line " + std::to_string(seen->second.line));
}

void SoundParser::ReadTopLevel(const Statement& statement) {
    const std::string& keyword = statement.keyword().text;
    if (keyword == "instrument") {
        statement.Expect(1, {});
        const Word& name = statement.Positional(0, "a name");
        // Names must be unique because plays refer to instruments by name and FinishPlays expects
        // a single match.
        for (const InstrumentDef& other : definition_.instruments)
            if (other.name == name.text)
                statement.Fail(name, "instrument \"" + name.text + "\" is already defined on line " +
                                         std::to_string(other.position.line));
        // Instruments are only ever appended, so an index into this list, as stored in NoteEvent,
        // stays valid.
        definition_.instruments.push_back(InstrumentDef{});
        definition_.instruments.back().name = name.text;
        definition_.instruments.back().position = name.position;
        block_ = Block::Instrument;
    } else if (keyword == "track") {
        statement.Expect(1, {"gain", "transpose"});
        TrackSource track;
        // Kept as a word and not looked up yet, so a track may stand above the instrument it
        // names.
        track.instrument = statement.Positional(0, "an instrument");
        track.gain = statement.NumberOr("gain", 1.0, 0.0, 4.0);
        // Transposition is in whole semitones: 1.6 becomes 2.
        track.transpose = static_cast<int>(std::lround(statement.NumberOr("transpose", 0.0, -48.0, 48.0)));
        tracks_.push_back(track);
        block_ = Block::Track;
    } else if (keyword == "phrase") {
        statement.Expect(1, {});
        const Word& name = statement.Positional(0, "a name");
        const auto [entry, inserted] = phrases_.emplace(name.text, PhraseSource{name, {}});
        if (!inserted)
            statement.Fail(name, "phrase \"" + name.text + "\" is already defined on line " +
                                     std::to_string(entry->second.name.position.line));
        // Map entries keep their address when others are added, so this pointer holds while the
        // phrase's lines are read.
        openPhrase_ = &entry->second;
        block_ = Block::Phrase;
    } else if (keyword == "play") {
        ReadPlay(statement);
    } else {
        ReadSetting(statement);
    }
}

void SoundParser::ReadSetting(const Statement& statement) {
    const std::string& keyword = statement.keyword().text;
    if (keyword == "tempo") {
        statement.Expect(1, {});
        definition_.tempo = statement.Number(statement.Positional(0, "beats per minute"), 20.0, 400.0);
    } else if (keyword == "meter") {
        statement.Expect(1, {});
        definition_.meter = static_cast<int>(statement.Number(statement.Positional(0, "beats per bar"), 1.0, 16.0));
    } else if (keyword == "loop") {
        statement.Expect(1, {});
        const Word& bars = statement.Positional(0, "a length in bars");
        // Stays in bars until Finish, because tempo and meter may be set further down.
        loopBars_ = std::pair{bars, statement.Number(bars, 1.0, 1000.0)};
    } else if (keyword == "length") {
        statement.Expect(1, {});
        definition_.lengthSeconds = statement.Number(statement.Positional(0, "seconds"), 0.01, kMaxSeconds);
    } else if (keyword == "gain") {
        statement.Expect(1, {});
        definition_.gain = statement.Number(statement.Positional(0, "a factor"), 0.0, 4.0);
        definition_.gainPosition = statement.keyword().position;
    } else if (keyword == "seed") {
        statement.Expect(1, {});
        definition_.seed =
            static_cast<std::uint32_t>(statement.Number(statement.Positional(0, "a whole number"), 0.0, 4294967295.0));
    } else if (keyword == "echo") {
        statement.Expect(0, {"time", "beats", "feedback", "mix"});
        EchoDef& echo = definition_.echo;
        echo.enabled = true;
        // A negative time marks a length in beats until Finish converts it. The sign is free for
        // this because time= itself cannot go below 0.01. When both keys are given, beats replaces
        // time.
        echo.time = statement.NumberOr("time", echo.time, 0.01, 2.0);
        // In beats the echo lands on the groove; turned into seconds once the tempo is known.
        if (statement.Key("beats")) echo.time = -statement.NumberOr("beats", 1.0, 0.0625, 8.0);
        echo.feedback = statement.NumberOr("feedback", echo.feedback, 0.0, 0.9);
        echo.mix = statement.NumberOr("mix", echo.mix, 0.0, 1.0);
    } else if (keyword == "reverb") {
        statement.Expect(0, {"size", "damp", "mix"});
        ReverbDef& reverb = definition_.reverb;
        reverb.enabled = true;
        reverb.size = statement.NumberOr("size", reverb.size, 0.0, 1.0);
        reverb.damp = statement.NumberOr("damp", reverb.damp, 0.0, 1.0);
        reverb.mix = statement.NumberOr("mix", reverb.mix, 0.0, 1.0);
    } else {
        statement.Fail(
            statement.keyword(),
            "unknown statement \"" + keyword +
                "\" (tempo, meter, loop, length, gain, seed, echo, reverb, instrument, track, phrase, play)");
    }
    // Reached only by a known keyword whose values passed their checks, so those errors are
    // reported before a repeat. The repeat has already overwritten the earlier value, but the
    // throw discards the whole parser.
    MarkSet(statement);
}

// Runs only while block_ is Instrument, so the list has a last element. Each osc line adds another
// layer, while a repeated line of another kind writes over the earlier values.
void SoundParser::ReadInstrumentLine(const Statement& statement) {
    InstrumentDef& instrument = definition_.instruments.back();
    const std::string& keyword = statement.keyword().text;
    if (keyword == "osc") {
        statement.Expect(1, {"duty", "detune", "octave", "gain"});
        OscillatorDef osc;
        osc.wave = ReadWave(statement, statement.Positional(0, "a wave"));
        osc.duty = statement.NumberOr("duty", osc.duty, 0.01, 0.99);
        osc.detuneCents = statement.NumberOr("detune", 0.0, -1200.0, 1200.0);
        osc.octave = static_cast<int>(std::lround(statement.NumberOr("octave", 0.0, -4.0, 4.0)));
        osc.gain = statement.NumberOr("gain", 1.0, 0.0, 4.0);
        instrument.oscillators.push_back(osc);
    } else if (keyword == "env") {
        statement.Expect(0, {"attack", "decay", "sustain", "release"});
        EnvelopeDef& env = instrument.envelope;
        // The fallback is the current value, so env release=0.3 changes the release and leaves the
        // other three as they were.
        env.attack = statement.NumberOr("attack", env.attack, 0.001, 10.0);
        env.decay = statement.NumberOr("decay", env.decay, 0.001, 10.0);
        env.sustain = statement.NumberOr("sustain", env.sustain, 0.0, 1.0);
        env.release = statement.NumberOr("release", env.release, 0.002, 10.0);
    } else if (keyword == "vibrato") {
        statement.Expect(0, {"rate", "depth", "delay"});
        // A bare vibrato line gets 5 Hz and 0.2 semitones from these fallbacks; without the line,
        // the zeros in VibratoDef remain.
        instrument.vibrato.rate = statement.NumberOr("rate", 5.0, 0.1, 40.0);
        instrument.vibrato.depth = statement.NumberOr("depth", 0.2, 0.0, 12.0);
        instrument.vibrato.delay = statement.NumberOr("delay", 0.0, 0.0, 10.0);
    } else if (keyword == "sweep") {
        statement.Expect(0, {"from", "to", "time"});
        instrument.sweep.from = statement.NumberOr("from", 0.0, -96.0, 96.0);
        instrument.sweep.to = statement.NumberOr("to", 0.0, -96.0, 96.0);
        instrument.sweep.time = statement.NumberOr("time", 0.1, 0.001, 10.0);
    } else if (keyword == "arp") {
        // The huge limit lets through any number of offsets while the keys are still checked.
        statement.Expect(std::numeric_limits<std::size_t>::max(), {"step"});
        // A second arp line replaces the pattern instead of lengthening it.
        instrument.arp.offsets.clear();
        for (const Word& offset : statement.positionals())
            instrument.arp.offsets.push_back(statement.Number(offset, -48.0, 48.0));
        if (instrument.arp.offsets.empty())
            statement.Fail(statement.keyword(), "arp needs semitone offsets, as in: arp 0 4 7 step=0.05");
        instrument.arp.step = statement.NumberOr("step", 0.05, 0.005, 2.0);
    } else if (keyword == "lowpass" || keyword == "highpass") {
        ReadFilter(statement, keyword == "lowpass" ? instrument.lowpass : instrument.highpass);
    } else if (keyword == "gain") {
        statement.Expect(1, {});
        instrument.gain = statement.Number(statement.Positional(0, "a factor"), 0.0, 4.0);
    } else if (keyword == "pitch") {
        statement.Expect(1, {});
        // Stays empty without a pitch line, and FinishPlays then rejects an x hit on this
        // instrument.
        instrument.pitchHz = statement.Pitch(statement.Positional(0, "a pitch"));
    } else if (keyword == "gate") {
        statement.Expect(1, {});
        instrument.gate = statement.Number(statement.Positional(0, "a fraction of the note"), 0.05, 1.0);
    } else {
        statement.Fail(statement.keyword(),
                       "unknown instrument setting \"" + keyword +
                           "\" (osc, env, vibrato, sweep, arp, lowpass, highpass, gain, pitch, gate)");
    }
}

void SoundParser::ReadFilter(const Statement& statement, FilterDef& filter) {
    statement.Expect(1, {"to", "time", "q"});
    filter.enabled = true;
    filter.cutoff = ReadCutoff(statement, statement.Positional(0, "a cutoff in Hz (or a multiple of the pitch, as 4x)"),
                               filter.keyTracked);
    if (const std::optional<Word> to = statement.Key("to")) {
        bool keyTracked = false;
        filter.to = ReadCutoff(statement, *to, keyTracked);
        // One keyTracked flag covers both ends of the sweep, so a start of 800 Hz with a target of
        // 4x could not be represented.
        if (keyTracked != filter.keyTracked)
            statement.Fail(*to, "the cutoff and its target must both be in Hz or both multiples");
        filter.sweepTime = statement.NumberOr("time", 0.2, 0.001, 10.0);
    }
    filter.q = statement.NumberOr("q", filter.q, 0.3, 20.0);
}

void SoundParser::ReadPlay(const Statement& statement) {
    statement.Expect(2, {"to", "at", "for", "gain"});
    PlaySource play;
    play.instrument = statement.Positional(0, "an instrument");
    play.pitch = statement.Positional(1, "a pitch (or x for the instrument's own)");
    play.to = statement.Key("to");
    play.at = statement.NumberOr("at", 0.0, 0.0, kMaxSeconds);
    // The key is demanded here, so the 0.1 fallback below is never used.
    if (!statement.Key("for"))
        statement.Fail(statement.keyword(), "play needs for=<seconds>, how long the key is down");
    play.duration = statement.NumberOr("for", 0.1, 0.001, kMaxSeconds);
    play.gain = statement.NumberOr("gain", 1.0, 0.0, 4.0);
    // Both calls are made for their check alone and the results are dropped. A bad pitch thus
    // fails with its own message now, and FinishPlays can rely on the words when it parses them
    // again.
    if (play.to) statement.Pitch(*play.to);
    if (play.pitch.text != "x") statement.Pitch(play.pitch);
    plays_.push_back(play);
}

// The whole text has been read by now, so tempo and meter are final. The order matters: the
// conversions come before the notes, and the check for an empty event list has to follow both
// plays and tracks.
void SoundParser::Finish() {
    for (const InstrumentDef& instrument : definition_.instruments)
        if (instrument.oscillators.empty())
            throw SoundError(file_, instrument.position, "instrument \"" + instrument.name + "\" has no osc line");
    // With beats=0.5 at tempo 120, the stored -0.5 becomes 0.5 * 60 / 120 = 0.25 s.
    if (definition_.echo.time < 0.0) definition_.echo.time = -definition_.echo.time * 60.0 / definition_.tempo;
    // A loop of 8 bars in meter 4 at tempo 120 lasts 8 * 4 * 60 / 120 = 16 s.
    if (loopBars_) definition_.loopSeconds = loopBars_->second * definition_.meter * 60.0 / definition_.tempo;
    if (loopBars_ && definition_.lengthSeconds)
        throw SoundError(file_, loopBars_->first.position, "a loop has the length of its bars; drop the length line");
    FinishPlays();
    FinishTracks();
    if (definition_.events.empty()) throw SoundError(file_, SourcePosition{}, "no notes: add play lines or a track");
}

void SoundParser::FinishPlays() {
    for (const PlaySource& play : plays_) {
        // The list's size serves as "not found", since no valid index can equal it.
        std::size_t index = definition_.instruments.size();
        for (std::size_t i = 0; i < definition_.instruments.size(); ++i)
            if (definition_.instruments[i].name == play.instrument.text) index = i;
        if (index == definition_.instruments.size())
            throw SoundError(file_, play.instrument.position, "no instrument named \"" + play.instrument.text + "\"");
        const InstrumentDef& instrument = definition_.instruments[index];
        // Only the x case can come out empty here, when the instrument has no pitch line; ReadPlay
        // has already parsed other pitches successfully. That is why the error below speaks of
        // hits alone.
        std::optional<double> hz = play.pitch.text == "x" ? instrument.pitchHz : ParsePitchHz(play.pitch.text);
        if (!hz)
            throw SoundError(file_, play.pitch.position,
                             "instrument \"" + instrument.name + "\" has no pitch for hits 'x'");
        // Without to= the glide ends where it starts, which is a steady pitch. The dereference
        // relies on the check in ReadPlay.
        const double toHz = play.to ? *ParsePitchHz(play.to->text) : *hz;
        definition_.events.push_back(NoteEvent{index, play.at, play.duration, *hz, toHz, play.gain});
    }
}

void SoundParser::FinishTracks() {
    // Created only after the last line is read, so a track may use phrases written below it.
    NoteSequencer sequencer(file_, definition_, phrases_);
    std::vector<NoteEvent> events;
    for (const TrackSource& track : tracks_) {
        const double beats = sequencer.Sequence(track, events);
        // Without a loop, tracks may differ in length.
        if (!loopBars_) continue;
        const double loopBeats = loopBars_->second * definition_.meter;
        // Every track must fill the loop exactly, or its repeats would drift against the others.
        // In meter 4 a loop of 8 bars is 32 beats, so a track of 30 fails as 7.5 bars against 8.
        // The tolerance absorbs rounding when fractions such as thirds of a beat are added up.
        if (std::abs(beats - loopBeats) > 1e-9)
            throw SoundError(file_, track.instrument.position,
                             "this track lasts " + Show(beats / definition_.meter) + " bars but the loop is " +
                                 Show(loopBars_->second) + " bars");
    }
    // Track notes go after those of the play lines, so the list is not ordered by start time.
    definition_.events.insert(definition_.events.end(), events.begin(), events.end());
}

}  // namespace tools::synth
