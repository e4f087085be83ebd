/*
 * Converts between samples and the bytes of a WAV with a fixed 44-byte header, and puts finished
 * bytes on disk. Encoder and decoder share the little-endian helpers and the 32767 scale, so a
 * change to the layout or the scale must be made in both. Writing goes through a temporary file
 * that is renamed over the target once it is complete.
 */
#include "tools/synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace tools::synth {
namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFFu);
}

// The cast to unsigned char stops bytes from 0x80 up from sign-extending over the higher ones;
// reading past the end throws std::out_of_range.
std::uint32_t GetLittleEndian(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in.at(at + static_cast<std::size_t>(i))))
                 << (8 * i);
    return value;
}

std::int16_t ToPcm(double sample) {
    const double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

std::string EncodeWav(const RenderedSound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data header,
    // plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);         // bytes per frame
    PutLittleEndian(out, 16, 2);        // bits per sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const double sample : sound.samples) PutLittleEndian(out, static_cast<std::uint16_t>(ToPcm(sample)), 2);
    return out;
}

std::vector<double> DecodeWav(const std::string& bytes, int& sampleRate) {
    // The size test comes first so the header reads stay in range. The data chunk must start at
    // byte 36, so a WAV with other chunks before it is rejected.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        GetLittleEndian(bytes, 20, 2) != 1 || GetLittleEndian(bytes, 22, 2) != 1 ||
        GetLittleEndian(bytes, 34, 2) != 16 || bytes.compare(36, 4, "data") != 0)
        throw std::invalid_argument("not a 16-bit mono PCM WAV");
    sampleRate = static_cast<int>(GetLittleEndian(bytes, 24, 4));
    // Takes the smaller of the declared and the present size, and halving drops an odd last byte.
    const std::size_t count = std::min<std::size_t>(GetLittleEndian(bytes, 40, 4), bytes.size() - 44) / 2;
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(GetLittleEndian(bytes, 44 + 2 * i, 2)) / 32767.0;
    return samples;
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes) {
    // Staying in the target's directory keeps the rename within one filesystem, and the process id
    // separates runs going on at once.
    const std::filesystem::path temporary = file.string() + ".tmp-" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also catches a write that fails only at
        // the end.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(file.string() + ": cannot write");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(file.string() + ": cannot replace: " + error.message());
    }
}

}  // namespace tools::synth
