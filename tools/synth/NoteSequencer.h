// Turns the note lines of a track into timed note events. The notation, word by word:
//   C5/8  E5  G5/4.     a note, with a length (1 2 4 8 16 32 64; "." dotted, "t" triplet);
//                       a note without a length keeps the previous one
//   r/4   x/16  ~/8     a rest, a hit at the instrument's own pitch (drums), a hold that
//                       lengthens the note or chord before it
//   C5!   x?            accented (louder) and ghost (softer) notes
//   (C4 E4 G4)/2        a chord
//   [ ... ]x4           a repeat ("]" alone repeats twice)
//   *verse  *verse+5    a phrase, optionally transposed by semitones
//   @snare              the instrument for the notes after it
//   |                   a bar line: checked to fall on a bar, so a miscounted bar is an error
// Owned by SoundParser for the length of one parse.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/synth/SoundDefinition.h"
#include "tools/synth/SourceLines.h"

namespace tools::synth {

struct PhraseSource {
    Word name;
    std::vector<Word> words;
};

struct TrackSource {
    Word instrument;
    double gain = 1.0;
    int transpose = 0;
    std::vector<Word> words;
};

class NoteSequencer final {
public:
    NoteSequencer(const std::string& file, const SoundDefinition& definition,
                  const std::map<std::string, PhraseSource>& phrases);

    // Appends the track's notes to events and returns the track's length in beats.
    double Sequence(const TrackSource& track, std::vector<NoteEvent>& events) const;

private:
    struct State;
    struct Note;

    void Play(const std::vector<Word>& tokens, std::size_t begin, std::size_t end, State& state) const;
    std::size_t PlayOne(const std::vector<Word>& tokens, std::size_t index, std::size_t end, State& state) const;
    std::size_t PlayRepeat(const std::vector<Word>& tokens, std::size_t index, std::size_t end, State& state) const;
    std::size_t PlayChord(const std::vector<Word>& tokens, std::size_t index, std::size_t end, State& state) const;
    void PlayPhrase(const Word& call, State& state) const;
    void PlayNote(const Note& note, const Word& word, State& state) const;
    void CheckBar(const Word& word, const State& state) const;
    std::size_t FindInstrument(const Word& word, const std::string& name) const;
    Note ReadNote(const Word& word, State& state) const;

    [[noreturn]] void Fail(const Word& word, const std::string& message) const;

    const std::string& file_;
    const SoundDefinition& definition_;
    const std::map<std::string, PhraseSource>& phrases_;
};

// Splits words at brackets and parentheses: "[C5/8" is "[" then "C5/8".
std::vector<Word> SplitNoteTokens(const std::vector<Word>& words);

}  // namespace tools::synth
