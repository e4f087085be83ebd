/*
 * Parses note names and hertz values from text and converts note numbers to frequencies; text that
 * does not parse completely gives nullopt, so callers can try another reading.
 */
#include "tools/synth/Pitch.h"

#include <charconv>
#include <cmath>

namespace tools::synth {

std::optional<int> ParseNoteNumber(std::string_view text) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return std::nullopt;
    // Setting bit 0x20 lowercases an ASCII letter, so c4 and C4 read alike.
    const char letter = static_cast<char>(text[0] | 0x20);
    if (letter < 'a' || letter > 'g') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'a'];
    std::size_t pos = 1;
    if (text[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (text[pos] == 'b' && pos + 1 < text.size()) {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), octave);
    if (error != std::errc() || end != text.data() + text.size() || octave < -1 || octave > 9) return std::nullopt;
    // Octaves change at C, so C4 gives 12 * 5 + 0 = 60. The accidental is added without wrapping:
    // Cb4 is 59 and B#4 is 72.
    return 12 * (octave + 1) + semitone;
}

double NoteNumberToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> ParsePitchHz(std::string_view text) {
    if (const std::optional<int> note = ParseNoteNumber(text)) return NoteNumberToHz(*note);
    if (text.size() > 2 && (text.ends_with("hz") || text.ends_with("Hz"))) {
        const std::optional<double> hz = ParseNumber(text.substr(0, text.size() - 2));
        // Zero and negative hertz values give nullopt, as a pitch must be positive.
        if (hz && *hz > 0.0) return hz;
    }
    return std::nullopt;
}

}  // namespace tools::synth
