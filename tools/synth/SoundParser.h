// Reads a sound file (the format is described in assets/sound/README.md) into a
// SoundDefinition. Throws SoundError at the first mistake, with its line and column.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/NoteSequencer.h"
#include "tools/synth/SoundDefinition.h"
#include "tools/synth/Statement.h"

namespace tools::synth {

// One object serves one file: Parse creates it, feeds it the lines and moves the result out.
class SoundParser final {
public:
    static SoundDefinition Parse(std::string_view text, const std::string& sourceName);

private:
    enum class Block { None, Instrument, Track, Phrase };

    // A play line held back until FinishPlays, because the instrument it names may be defined
    // further down.
    struct PlaySource {
        Word instrument;
        Word pitch;
        std::optional<Word> to;
        double at = 0.0;
        double duration = 0.0;
        double gain = 1.0;
    };

    explicit SoundParser(const std::string& sourceName);

    void ReadLine(const SourceLine& line);
    void ReadTopLevel(const Statement& statement);
    void ReadSetting(const Statement& statement);
    void ReadInstrumentLine(const Statement& statement);
    void ReadFilter(const Statement& statement, FilterDef& filter);
    void ReadPlay(const Statement& statement);
    void MarkSet(const Statement& statement);
    void Finish();
    void FinishPlays();
    void FinishTracks();

    // Refers to the string given to Parse, which outlives the parser because the parser is local
    // to that call.
    const std::string& file_;
    SoundDefinition definition_;
    Block block_ = Block::None;
    std::map<std::string, SourcePosition> settingsSeen_;
    // The word stays beside the bar count so that Finish can report a clash with length at its
    // position.
    std::optional<std::pair<Word, double>> loopBars_;
    std::map<std::string, PhraseSource> phrases_;
    std::vector<TrackSource> tracks_;
    std::vector<PlaySource> plays_;
    // Points into phrases_ and is used only while block_ is Phrase.
    PhraseSource* openPhrase_ = nullptr;
};

}  // namespace tools::synth
