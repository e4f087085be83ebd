// 16-bit mono PCM WAV encoding, and writing a file so that a failed or interrupted run leaves
// the previous file in place rather than half a new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/synth/Synthesizer.h"

namespace tools::synth {

std::string EncodeWav(const RenderedSound& sound);
// The samples of a 16-bit mono WAV as -1..1, for tests and for checking by hand; throws
// std::invalid_argument when the bytes are not such a file.
std::vector<double> DecodeWav(const std::string& bytes, int& sampleRate);
// Throws std::runtime_error naming the file.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace tools::synth
