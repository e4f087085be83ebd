// quillorun_synth: renders one sound file to a 16-bit mono 44.1 kHz WAV during the build.
//   quillorun_synth [--stats] <input.sound> <output.wav>
// A mistake prints "error: <file>:<line>:<column>: <what>" and exits non-zero.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/SoundParser.h"
#include "tools/synth/SoundStats.h"
#include "tools/synth/Synthesizer.h"
#include "tools/synth/WavFile.h"

// Returns 0 on success, 1 when reading, parsing, rendering or writing throws, and 2 for a wrong
// command line.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The flag counts only in first place; anywhere else it is taken as a path. Removing it leaves
    // the input at index 0 and the output at index 1.
    const bool stats = !arguments.empty() && arguments.front() == "--stats";
    if (stats) arguments.erase(arguments.begin());
    if (arguments.size() != 2) {
        std::cerr << "usage: quillorun_synth [--stats] <input.sound> <output.wav>\n";
        return 2;
    }
    const std::string& input = arguments[0];
    try {
        std::ifstream in(input, std::ios::binary);
        if (!in) throw std::runtime_error(input + ": cannot open");
        std::ostringstream text;
        text << in.rdbuf();
        const auto definition = tools::synth::SoundParser::Parse(text.str(), input);
        const auto sound = tools::synth::Synthesizer::Render(definition);
        // The sound is fully rendered and encoded before the output path is touched, so a parse
        // error or a clipping mix leaves an earlier WAV as it was.
        tools::synth::WriteFileAtomically(arguments[1], tools::synth::EncodeWav(sound));
        // Measures the rendered doubles, not the rounded 16-bit values, and prints only after the
        // file is in place.
        if (stats)
            std::cout << arguments[1] << ": "
                      << tools::synth::SoundStats::Measure(sound.samples, sound.sampleRate).Text() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << "\n";
        return 1;
    }
}
