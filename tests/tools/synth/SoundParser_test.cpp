// Reading sound files: mistakes are reported at their line and column, and the note
// notation turns into the right notes at the right times.
#include "tools/synth/SoundParser.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "tools/synth/Pitch.h"

namespace tools::synth {
namespace {

constexpr const char* kInstrument = "instrument lead\n  osc sine\n  env attack=0.01 release=0.1\n  gate 0.5\n";

TEST(Pitch, NamesNotesAndHertz) {
    struct Case {
        std::string text;
        std::optional<int> note;
    };
    // Numbers follow MIDI: twelve per octave with C-1 at 0, so C4 is 12 * 5 = 60 and A4 is 69. The
    // letter's case does not matter, but a "b" after it is a flat: "b3" is the note B, 59, and
    // "Bb3" is one lower, 58. A name without an octave, or with anything after it, is refused.
    const Case cases[] = {{"A4", 69},           {"C4", 60},          {"C#5", 73},          {"Db5", 73},
                          {"Bb3", 58},          {"b3", 59},          {"C-1", 0},           {"G9", 127},
                          {"H4", std::nullopt}, {"C", std::nullopt}, {"C#", std::nullopt}, {"E4x", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseNoteNumber(c.text), c.note) << c.text;
    EXPECT_DOUBLE_EQ(*ParsePitchHz("A4"), 440.0);
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.6256 Hz.
    EXPECT_NEAR(*ParsePitchHz("C4"), 261.6256, 1e-3);
    EXPECT_DOUBLE_EQ(*ParsePitchHz("123.5hz"), 123.5);
    EXPECT_FALSE(ParsePitchHz("-5hz"));
}

struct ErrorCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    std::string name;
    std::string text;
    int line;
    int column;
    std::string messagePart;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrorCase. With it a failing case is shown by its name.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) { *out << errorCase.name; }

class SoundParserErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(SoundParserErrorTest, ReportsFileLineAndColumn) {
    const ErrorCase& c = GetParam();
    try {
        SoundParser::Parse(c.text, "jump.sound");
        ADD_FAILURE() << "accepted";
    } catch (const SoundError& error) {
        EXPECT_EQ(error.file(), "jump.sound");
        EXPECT_EQ(error.position().line, c.line) << error.what();
        EXPECT_EQ(error.position().column, c.column) << error.what();
        EXPECT_NE(error.message().find(c.messagePart), std::string::npos) << error.what();
        const std::string where = c.line > 0 ? ":" + std::to_string(c.line) + ":" + std::to_string(c.column) : "";
        EXPECT_EQ(std::string(error.what()), "jump.sound" + where + ": " + error.message());
    }
}

// Lines and columns count from 1, and the indentation counts too. The column points at the part at
// fault: in "  osc square duty=1.5" the value starts at 19, while for the unknown "dutty" it is
// the setting's name, at 12. A fault found only later points back to its cause: NoOsc to the
// instrument's name, LoopTooShort to the name on the track line. ShortBar also shows that a length
// carries over, since E4 and G4 take the /4 of C4 and make three beats.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundParserErrorTest,
    testing::Values(
        ErrorCase{"UnknownWave", "instrument a\n  osc sqare\n", 2, 7, "unknown wave \"sqare\""},
        ErrorCase{"UnknownSetting", "instrument a\n  osc sine dutty=0.3\n", 2, 12, "unknown setting \"dutty\""},
        ErrorCase{"NotANumber", "tempo fast\n", 1, 7, "\"fast\" is not a number"},
        ErrorCase{"OutOfRange", "instrument a\n  osc square duty=1.5\n", 2, 19, "out of range"},
        ErrorCase{"SetTwice", "tempo 120\n# comment\ntempo 130\n", 3, 1, "already set on line 1"},
        ErrorCase{"IndentedAlone", "  osc sine\n", 1, 3, "belongs under an instrument"},
        ErrorCase{"NoOsc", "instrument quiet\n  gain 1\nplay quiet A4 for=1\n", 1, 12, "has no osc line"},
        ErrorCase{"BadPitch", std::string(kInstrument) + "play lead Z4 for=1\n", 5, 11, "\"Z4\" is not a pitch"},
        ErrorCase{"PlayWithoutFor", std::string(kInstrument) + "play lead A4 at=0\n", 5, 1, "play needs for="},
        ErrorCase{"UnknownInstrument", "track piano\n  C4/4\n", 1, 7, "no instrument named \"piano\""},
        ErrorCase{"BadNote", std::string(kInstrument) + "track lead\n  C4/4 E4 Q4\n", 6, 11, "\"Q4\" is not a note"},
        ErrorCase{"BadLength", std::string(kInstrument) + "track lead\n  C4/3\n", 6, 3, "\"/3\" is not a length"},
        ErrorCase{"ShortBar", std::string(kInstrument) + "track lead\n  C4/4 E4 G4 | C5/1\n", 6, 14,
                  "bar line 3 beats into"},
        ErrorCase{"UnclosedRepeat", std::string(kInstrument) + "track lead\n  [ C4/4\n", 6, 3, "'[' is never closed"},
        ErrorCase{"HoldFirst", std::string(kInstrument) + "track lead\n  ~/4\n", 6, 3, "needs a note before it"},
        ErrorCase{"HitWithoutPitch", std::string(kInstrument) + "track lead\n  x/4\n", 6, 3, "has no pitch for hits"},
        ErrorCase{"SelfPhrase", std::string(kInstrument) + "phrase a\n  C4/4 *a\ntrack lead\n  *a\n", 6, 8,
                  "plays itself"},
        ErrorCase{"LoopTooShort", "tempo 120\nloop 2\n" + std::string(kInstrument) + "track lead\n  C4/1\n", 7, 7,
                  "lasts 1 bars but the loop is 2 bars"},
        ErrorCase{"Nothing", std::string(kInstrument), 0, 0, "no notes"}),
    [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });

TEST(SoundParser, PlacesTrackNotesAtTheirBeats) {
    // 120 bpm: a quarter note is 0.5 s. The instrument holds a key for half of each note.
    const std::string text = std::string(kInstrument) +
                             "tempo 120\n"
                             "phrase up\n"
                             "  C4/8 D4\n"
                             "track lead gain=0.5\n"
                             "  A4/4 r/2 E5/8. ~/16 | [ C4/16 ]x3 (C4 E4)/2!\n"
                             "  *up+12 @lead x/4\n";
    try {
        SoundParser::Parse(text, "song.sound");
        ADD_FAILURE() << "a hit needs a pitch";
    } catch (const SoundError& error) {
        EXPECT_EQ(error.position().line, 10);
        EXPECT_EQ(error.position().column, 16);
    }
    // The pitch line goes straight after the instrument's own indented lines, because there it
    // still belongs to that instrument; the rest of the text follows unchanged.
    const std::string withPitch =
        std::string(kInstrument) + "  pitch 100hz\n" + text.substr(std::string(kInstrument).size());
    const SoundDefinition definition = SoundParser::Parse(withPitch, "song.sound");
    struct Expected {
        double start, gate, note, velocity;
    };
    // Starts and gates in seconds; the hold "~/16" lengthens E5 from 3/16 to 1/4 of a bar.
    const Expected expected[] = {
        {0.0, 0.25, 69, 0.5},    {1.5, 0.25, 76, 0.5},    {2.0, 0.0625, 60, 0.5},  {2.125, 0.0625, 60, 0.5},
        {2.25, 0.0625, 60, 0.5}, {2.375, 0.5, 60, 0.625}, {2.375, 0.5, 64, 0.625}, {3.375, 0.125, 72, 0.5},
        {3.625, 0.125, 74, 0.5}, {3.875, 0.25, -1, 0.5},
    };
    // Stops the test on a different count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(definition.events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const NoteEvent& event = definition.events[i];
        EXPECT_NEAR(event.start, expected[i].start, 1e-12) << "note " << i;
        EXPECT_NEAR(event.gate, expected[i].gate, 1e-12) << "note " << i;
        // A note of -1 in the table marks the hit, which sounds at the instrument's own 100 Hz.
        const double hz = expected[i].note < 0 ? 100.0 : NoteNumberToHz(expected[i].note);
        EXPECT_NEAR(event.hz, hz, 1e-9) << "note " << i;
        EXPECT_DOUBLE_EQ(event.velocity, expected[i].velocity) << "note " << i;
    }
}

// The echo is given in beats one line before the tempo is set, and still comes out in seconds at
// 150 bpm: 0.5 * 60 / 150 = 0.2. The "#" after "gain 0.5" starts a comment, while the one in "C#2"
// is a sharp.
TEST(SoundParser, ReadsInstrumentsSettingsAndPlays) {
    const SoundDefinition definition = SoundParser::Parse(
        "gain 0.5   # master\n"
        "echo beats=0.5 feedback=0.4 mix=0.3\n"
        "tempo 150\n"
        "instrument kick\n"
        "  osc sine gain=0.9\n"
        "  osc noise gain=0.1 octave=1\n"
        "  sweep from=24 to=0 time=0.05\n"
        "  lowpass 4x to=1x time=0.2 q=2\n"
        "  pitch C#2\n"
        "play kick x at=0.25 for=0.1\n"
        "play kick C4 to=C5 for=0.5 gain=0.5\n",
        "kick.sound");
    ASSERT_EQ(definition.instruments.size(), 1u);
    const InstrumentDef& kick = definition.instruments[0];
    ASSERT_EQ(kick.oscillators.size(), 2u);
    EXPECT_EQ(kick.oscillators[1].wave, Wave::Noise);
    EXPECT_EQ(kick.oscillators[1].octave, 1);
    EXPECT_DOUBLE_EQ(kick.sweep.from, 24.0);
    // The "x" after the cutoff makes it follow the note instead of being a fixed frequency, so
    // "to" keeps the bare factor 1.0.
    EXPECT_TRUE(kick.lowpass.keyTracked);
    EXPECT_DOUBLE_EQ(*kick.lowpass.to, 1.0);
    EXPECT_DOUBLE_EQ(kick.lowpass.q, 2.0);
    EXPECT_DOUBLE_EQ(definition.gain, 0.5);
    EXPECT_DOUBLE_EQ(definition.echo.time, 0.2);  // half a beat at 150 bpm
    ASSERT_EQ(definition.events.size(), 2u);
    // The hit "x" takes the instrument's pitch: C#2 is 12 * 3 + 1 = 37.
    EXPECT_NEAR(definition.events[0].hz, NoteNumberToHz(37), 1e-9);
    EXPECT_DOUBLE_EQ(definition.events[0].start, 0.25);
    EXPECT_NEAR(definition.events[1].toHz, NoteNumberToHz(72), 1e-9);
    EXPECT_DOUBLE_EQ(definition.events[1].velocity, 0.5);
}

}  // namespace
}  // namespace tools::synth
