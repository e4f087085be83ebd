// Ogg Vorbis encoding of the synthesised music, at build time, through libvorbisenc: the game
// streams these files (SDL_mixer decodes them as it plays) instead of holding the music
// decoded in memory. The same samples always give the same bytes (a fixed stream serial).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools::vorbis {

struct VorbisSettings {
    // libvorbis's variable-bitrate quality, -0.1..1; 0.3 is about 64 kbit/s for mono at
    // 44.1 kHz, far below what a synthesised tune would give away to the ear.
    float quality = 0.3f;
    // Marks the whole file as a loop (the LOOPSTART and LOOPLENGTH comments SDL_mixer reads),
    // so it wraps sample-exactly instead of being rewound after its last packet.
    bool loop = false;
};

class VorbisEncoder final {
public:
    VorbisEncoder() = delete;

    // Mono samples in -1..1 at `sampleRate`; throws std::runtime_error when the encoder
    // refuses the settings.
    static std::string Encode(const std::vector<double>& samples, int sampleRate, const VorbisSettings& settings);
};

}  // namespace tools::vorbis
