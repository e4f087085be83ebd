// quillorun_vorbis: encodes a synthesised 16-bit mono WAV as Ogg Vorbis during the build.
//   quillorun_vorbis [--loop] <input.wav> <output.ogg>
// --loop marks the whole file as a loop. A failure prints "error: <file>: <what>" and exits 1.
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/WavFile.h"
#include "tools/vorbis/VorbisEncoder.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    tools::vorbis::VorbisSettings settings;
    if (!arguments.empty() && arguments.front() == "--loop") {
        settings.loop = true;
        arguments.erase(arguments.begin());
    }
    if (arguments.size() != 2) {
        std::cerr << "usage: quillorun_vorbis [--loop] <input.wav> <output.ogg>\n";
        return 2;
    }
    const std::string& input = arguments[0];
    try {
        std::ifstream in(input, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        int rate = 0;
        const std::vector<double> samples = tools::synth::DecodeWav(bytes.str(), rate);
        tools::synth::WriteFileAtomically(arguments[1], tools::vorbis::VorbisEncoder::Encode(samples, rate, settings));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << input << ": " << error.what() << "\n";
        return 1;
    }
}
