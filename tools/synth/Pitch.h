// Note names and frequencies. A4 is 440 Hz, C4 is middle C; "C#5" and "Db5" are the same
// note; a pitch may also be written in hertz as "440hz".
#pragma once

#include <optional>
#include <string_view>

namespace tools::synth {

// The note as a MIDI-style number (C4 = 60, A4 = 69), or nullopt when it is not a note name.
std::optional<int> ParseNoteNumber(std::string_view text);
double NoteNumberToHz(double note);
// A note name or "<number>hz".
std::optional<double> ParsePitchHz(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tools::synth
