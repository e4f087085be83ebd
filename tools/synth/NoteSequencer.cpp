/*
 * Walks a track's words with a running beat position and turns them into timed note events.
 * Sequence splits the words with SplitNoteTokens, then Play and PlayOne step through the tokens by
 * index; repeats and phrases call Play again on their own tokens, so nesting is recursive. These
 * calls share one State, which carries the beat, instrument, default length and the notes a hold
 * can lengthen. Events stay in beats until the walk ends, because a later hold may still stretch
 * them, and are then scaled by the tempo. Notation errors leave through Fail, which throws
 * SoundError with the word's position.
 */
#include "tools/synth/NoteSequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/synth/Pitch.h"

namespace tools::synth {
namespace {

constexpr double kAccent = 1.25;
constexpr double kGhost = 0.55;
constexpr int kMaxPhraseDepth = 16;

// Triplet lengths such as 1/3 beat have no exact double, so sums of them are compared with a
// tolerance instead of ==.
bool Near(double a, double b) { return std::abs(a - b) < 1e-9; }

// std::to_string gives six decimals, so the zeros can be stripped without touching the whole part:
// 3.500000 becomes 3.5, and 3.000000 becomes "3." and then 3.
std::string ShowBeats(double beats) {
    const double rounded = std::round(beats * 1000.0) / 1000.0;
    std::string text = std::to_string(rounded);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// One note event in beats, before the tempo turns it into seconds.
struct BeatEvent {
    std::size_t instrument;
    double start;
    double length;
    double note;  // MIDI-style number, fractional after a pitch in hertz
    double velocity;
};

}  // namespace

struct NoteSequencer::Note {
    enum class Kind { Pitch, Rest, Hit, Hold } kind = Kind::Rest;
    double note = 0.0;
    double velocity = 1.0;
};

// Lives for one Sequence call, so nothing carries over between tracks. Within a track, repeats and
// phrases work on this same object rather than on a copy.
struct NoteSequencer::State {
    double beat = 0.0;
    double length = 1.0;  // beats of the next note without its own length
    std::size_t instrument = 0;
    int transpose = 0;
    double gain = 1.0;
    double blockStart = 0.0;             // bar lines are counted from the start of the track or phrase
    std::vector<std::size_t> lastNotes;  // what a hold "~" lengthens
    std::vector<std::string> phraseStack;
    std::vector<BeatEvent> events;
};

// Each token has at least one character, which PlayOne relies on when it reads text[0]. An opening
// bracket stands alone, while a closing one keeps its suffix: "[C5/8" gives "[" and "C5/8", and
// "E5]x3" gives "E5" and "]x3". The column moves by the offset in the word, so errors point at the
// piece itself.
std::vector<Word> SplitNoteTokens(const std::vector<Word>& words) {
    std::vector<Word> tokens;
    for (const Word& word : words) {
        const std::string& text = word.text;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = pos + 1;
            if (text[pos] == ']' || text[pos] == ')') {
                // A closing bracket keeps what follows it: "]x3", ")/2!".
                while (end < text.size() && text[end] != '[' && text[end] != '(' && text[end] != ']' &&
                       text[end] != ')')
                    ++end;
            } else if (text[pos] != '[' && text[pos] != '(') {
                while (end < text.size() && text[end] != '[' && text[end] != '(' && text[end] != ']' &&
                       text[end] != ')')
                    ++end;
            }
            tokens.push_back(Word{text.substr(pos, end - pos),
                                  SourcePosition{word.position.line, word.position.column + static_cast<int>(pos)}});
            pos = end;
        }
    }
    return tokens;
}

// Only references are kept, so the file name, definition and phrases must outlive the sequencer.
NoteSequencer::NoteSequencer(const std::string& file, const SoundDefinition& definition,
                             const std::map<std::string, PhraseSource>& phrases)
    : file_(file), definition_(definition), phrases_(phrases) {}

void NoteSequencer::Fail(const Word& word, const std::string& message) const {
    throw SoundError(file_, word.position, message);
}

double NoteSequencer::Sequence(const TrackSource& track, std::vector<NoteEvent>& events) const {
    State state;
    state.instrument = FindInstrument(track.instrument, track.instrument.text);
    state.transpose = track.transpose;
    state.gain = track.gain;
    const std::vector<Word> tokens = SplitNoteTokens(track.words);
    Play(tokens, 0, tokens.size(), state);
    const double secondsPerBeat = 60.0 / definition_.tempo;
    for (const BeatEvent& event : state.events) {
        const InstrumentDef& instrument = definition_.instruments[event.instrument];
        const double hz = NoteNumberToHz(event.note);
        // The gate shortens the sounding length but not the start of the next note. At tempo 120 a
        // beat is 0.5 s, so a one-beat note with gate 0.8 sounds for 0.4 s. The returned beat
        // count ignores the gate and includes rests.
        events.push_back(NoteEvent{event.instrument, event.start * secondsPerBeat,
                                   event.length * secondsPerBeat * instrument.gate, hz, hz, event.velocity});
    }
    return state.beat;
}

void NoteSequencer::Play(const std::vector<Word>& tokens, std::size_t begin, std::size_t end, State& state) const {
    for (std::size_t index = begin; index < end;) index = PlayOne(tokens, index, end, state);
}

std::size_t NoteSequencer::PlayOne(const std::vector<Word>& tokens, std::size_t index, std::size_t end,
                                   State& state) const {
    const Word& word = tokens[index];
    const char first = word.text[0];
    if (first == '[') return PlayRepeat(tokens, index, end, state);
    if (first == '(') return PlayChord(tokens, index, end, state);
    // PlayRepeat and PlayChord consume their own closing token, so one that arrives here has no
    // partner.
    if (first == ']' || first == ')') Fail(word, std::string("'") + first + "' without its opening bracket");
    if (word.text == "|") {
        CheckBar(word, state);
    } else if (first == '*') {
        PlayPhrase(word, state);
    } else if (first == '@') {
        state.instrument = FindInstrument(word, word.text.substr(1));
        // A hold straight after a switch is therefore an error until the new instrument has played
        // a note.
        state.lastNotes.clear();
    } else {
        PlayNote(ReadNote(word, state), word, state);
    }
    return index + 1;
}

std::size_t NoteSequencer::PlayRepeat(const std::vector<Word>& tokens, std::size_t index, std::size_t end,
                                      State& state) const {
    // Counts nesting to find the matching bracket: in "[ C5 [ E5 ] ]" the first "]" brings the
    // depth from 2 to 1 and the second to 0. The search stops at end, so a repeat cannot close
    // outside the range being played.
    int depth = 0;
    std::size_t close = index;
    for (; close < end; ++close) {
        if (tokens[close].text[0] == '[') ++depth;
        if (tokens[close].text[0] == ']' && --depth == 0) break;
    }
    if (close >= end) Fail(tokens[index], "'[' is never closed by ']'");
    const Word& closing = tokens[close];
    int times = 2;
    if (closing.text.size() > 1) {
        const std::string count = closing.text.substr(1);
        const auto [ptr, error] = std::from_chars(count.data() + 1, count.data() + count.size(), times);
        if (count[0] != 'x' || error != std::errc() || ptr != count.data() + count.size() || times < 1 || times > 256)
            Fail(closing, "a repeat ends with \"]\" or \"]x<count>\" (1 to 256), not \"" + closing.text + "\"");
    }
    // State runs on from pass to pass. In "[C5 E5/8]" the first C5 takes the length in force
    // before the bracket, but on the second pass it is an eighth, left over from E5.
    for (int i = 0; i < times; ++i) Play(tokens, index + 1, close, state);
    return close + 1;
}

std::size_t NoteSequencer::PlayChord(const std::vector<Word>& tokens, std::size_t index, std::size_t end,
                                     State& state) const {
    std::size_t close = index + 1;
    while (close < end && tokens[close].text[0] != ')') {
        if (tokens[close].text[0] == '(' || tokens[close].text[0] == '[')
            Fail(tokens[close], "a chord holds notes only");
        ++close;
    }
    if (close >= end) Fail(tokens[index], "'(' is never closed by ')'");
    if (close == index + 1) Fail(tokens[index], "an empty chord");
    // The closing ")/2!" carries the length and accent of the whole chord.
    Word suffix = tokens[close];
    // Swapping the bracket for "r" lets ReadNote parse the suffix as a rest: ")/2!" becomes
    // "r/2!", which sets state.length to 2 beats and gives the accent velocity. This has to happen
    // before the loop, whose events use both.
    suffix.text[0] = 'r';
    const Note shape = ReadNote(suffix, state);
    std::vector<std::size_t> started;
    for (std::size_t i = index + 1; i < close; ++i) {
        const Word& word = tokens[i];
        if (word.text.find('/') != std::string::npos)
            Fail(word, "a note in a chord takes the chord's length: write (C4 E4)/2");
        Note note = ReadNote(word, state);
        if (note.kind != Note::Kind::Pitch && note.kind != Note::Kind::Hit) Fail(word, "a chord holds notes only");
        state.events.push_back(
            BeatEvent{state.instrument, state.beat, state.length, note.note, shape.velocity * state.gain});
        started.push_back(state.events.size() - 1);
    }
    // Advances once for the whole chord, after its notes have all started on the same beat.
    state.beat += state.length;
    state.lastNotes = started;
    return close + 1;
}

// The shift adds to the transposition already in force, so nested phrases accumulate: *a+5 calling
// *b-12 plays b at -7. Transposition and bar origin are restored afterwards, but an instrument or
// length set inside the phrase stays in force after it.
void NoteSequencer::PlayPhrase(const Word& call, State& state) const {
    std::string name = call.text.substr(1);
    int shift = 0;
    const std::size_t sign = name.find_first_of("+-");
    if (sign != std::string::npos) {
        // std::from_chars accepts a minus sign but not a plus, so only the plus is skipped.
        const std::string amount = name.substr(sign + (name[sign] == '+' ? 1 : 0));
        const auto [ptr, error] = std::from_chars(amount.data(), amount.data() + amount.size(), shift);
        if (error != std::errc() || ptr != amount.data() + amount.size() || std::abs(shift) > 48)
            Fail(call, "a phrase is transposed by whole semitones, as in *verse+5 or *verse-12");
        name = name.substr(0, sign);
    }
    const auto found = phrases_.find(name);
    if (found == phrases_.end()) Fail(call, "no phrase named \"" + name + "\"");
    // The stack holds the phrases now being played, so a loop through other phrases is caught too.
    // Playing the same phrase twice in a row is fine, since its name is popped in between.
    if (std::find(state.phraseStack.begin(), state.phraseStack.end(), name) != state.phraseStack.end() ||
        state.phraseStack.size() >= kMaxPhraseDepth)
        Fail(call, "phrase \"" + name + "\" plays itself");
    state.phraseStack.push_back(name);
    const double outerStart = state.blockStart;
    state.blockStart = state.beat;
    state.transpose += shift;
    const std::vector<Word> tokens = SplitNoteTokens(found->second.words);
    Play(tokens, 0, tokens.size(), state);
    state.transpose -= shift;
    state.blockStart = outerStart;
    state.phraseStack.pop_back();
}

NoteSequencer::Note NoteSequencer::ReadNote(const Word& word, State& state) const {
    std::string text = word.text;
    Note note;
    note.velocity = 1.0;
    // The accent mark comes last, as in "C5/8!", so it is removed before the length is parsed.
    if (text.ends_with('!') || text.ends_with('?')) {
        note.velocity = text.back() == '!' ? kAccent : kGhost;
        text.pop_back();
    }
    const std::size_t slash = text.find('/');
    const std::string head = text.substr(0, slash);
    if (slash != std::string::npos) {
        std::string length = text.substr(slash + 1);
        double factor = 1.0;
        while (!length.empty() && (length.back() == '.' || length.back() == 't')) {
            // Marks multiply the base length: "/8." gives 0.5 * 1.5 = 0.75 beats and "/8t" gives
            // 0.5 * 2/3, about 0.333.
            factor *= length.back() == '.' ? 1.5 : 2.0 / 3.0;
            length.pop_back();
        }
        int denominator = 0;
        const auto [ptr, error] = std::from_chars(length.data(), length.data() + length.size(), denominator);
        // A power of two shares no bits with the number below it: 8 & 7 is 0, but 6 & 5 is 4.
        const bool powerOfTwo = denominator > 0 && denominator <= 64 && (denominator & (denominator - 1)) == 0;
        if (error != std::errc() || ptr != length.data() + length.size() || !powerOfTwo)
            Fail(word, "\"" + text.substr(slash) + "\" is not a length (/1 /2 /4 /8 /16 /32 /64, then . or t)");
        state.length = 4.0 / denominator * factor;
    }
    if (head == "r") {
        note.kind = Note::Kind::Rest;
    } else if (head == "~") {
        note.kind = Note::Kind::Hold;
    } else if (head == "x") {
        const std::optional<double> hz = definition_.instruments[state.instrument].pitchHz;
        if (!hz)
            Fail(word,
                 "instrument \"" + definition_.instruments[state.instrument].name + "\" has no pitch for hits 'x'");
        note.kind = Note::Kind::Hit;
        // The inverse of NoteNumberToHz, so 220 Hz becomes 57. The track and phrase transposition
        // is not added, so hits keep the instrument's own pitch.
        note.note = 69.0 + 12.0 * std::log2(*hz / 440.0);
    } else if (const std::optional<int> number = ParseNoteNumber(head)) {
        note.kind = Note::Kind::Pitch;
        note.note = *number + state.transpose;
    } else {
        Fail(word, "\"" + word.text +
                       "\" is not a note (like C#5/8), rest (r), hit (x), hold (~), bar line (|), phrase (*name) or "
                       "instrument (@name)");
    }
    return note;
}

void NoteSequencer::PlayNote(const Note& note, const Word& word, State& state) const {
    if (note.kind == Note::Kind::Hold) {
        if (state.lastNotes.empty()) Fail(word, "a hold '~' needs a note before it");
        // Stretches events already stored, a whole chord at once. Indices are kept because the
        // events vector may reallocate as it grows, which would invalidate pointers.
        for (const std::size_t index : state.lastNotes) state.events[index].length += state.length;
    } else if (note.kind == Note::Kind::Rest) {
        state.lastNotes.clear();
    } else {
        state.events.push_back(
            BeatEvent{state.instrument, state.beat, state.length, note.note, note.velocity * state.gain});
        state.lastNotes = {state.events.size() - 1};
    }
    state.beat += state.length;
}

void NoteSequencer::CheckBar(const Word& word, const State& state) const {
    // Rounding can leave a full bar just under the meter, so both ends count as a bar line. With a
    // meter of 4, beat 8 gives 0 and passes, while beat 7 gives 3 and fails.
    const double intoBar = std::fmod(state.beat - state.blockStart, definition_.meter);
    if (Near(intoBar, 0.0) || Near(intoBar, definition_.meter)) return;
    Fail(word, "bar line " + ShowBeats(intoBar) + " beats into a bar of " + std::to_string(definition_.meter) +
                   ": the notes before it do not fill whole bars");
}

std::size_t NoteSequencer::FindInstrument(const Word& word, const std::string& name) const {
    for (std::size_t i = 0; i < definition_.instruments.size(); ++i)
        if (definition_.instruments[i].name == name) return i;
    Fail(word, "no instrument named \"" + name + "\"");
}

}  // namespace tools::synth
