/*
 * Encodes a generated tone and reads the result back with libvorbisfile, so the encoder is judged
 * by what an independent decoder hears. Decode feeds the bytes from memory through a read callback
 * and gathers the stream's format, samples and comments. The tests then compare sample counts,
 * noise, file size and loop marks with the input, and check that encoding twice gives the same
 * bytes.
 */
#include "tools/vorbis/VorbisEncoder.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace tools::vorbis {
namespace {

// The file read back with libvorbisfile from memory: its samples and its comments.
struct Decoded {
    // Stays 0 when the bytes cannot be opened as Ogg Vorbis, which is how a failed decode shows up
    // in the tests.
    int channels = 0;
    long rate = 0;
    // The first channel only, which is the whole sound for mono input.
    std::vector<float> samples;
    std::vector<std::string> comments;
};

// Holds a reference, so the string must outlive the reader. The position never passes the end of
// the bytes.
struct Reader {
    const std::string& bytes;
    std::size_t at = 0;
};

// Follows the contract of fread: the request is cut to the bytes left, whole items are counted,
// and 0 means the end. An item size of 0 is answered apart to avoid dividing by it.
std::size_t ReadBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& reader = *static_cast<Reader*>(source);
    const std::size_t n = std::min(size * count, reader.bytes.size() - reader.at);
    std::memcpy(into, reader.bytes.data() + reader.at, n);
    reader.at += n;
    return size == 0 ? 0 : n / size;
}

Decoded Decode(const std::string& bytes) {
    Reader reader{bytes};
    OggVorbis_File file;
    // Without a seek callback libvorbisfile treats the source as a plain stream and reads it once
    // from front to back. There is nothing to close, as the string belongs to the caller.
    const ov_callbacks callbacks{ReadBytes, nullptr, nullptr, nullptr};
    Decoded decoded;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    const vorbis_comment* comment = ov_comment(&file, -1);
    for (int i = 0; i < comment->comments; ++i) decoded.comments.emplace_back(comment->user_comments[i]);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Gives 0 at the end and a negative value on an error. Both end the loop, so damaged data
        // shows as a wrong sample count. The pcm buffers belong to the decoder, so the samples are
        // copied out before the next call.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n <= 0) break;
        decoded.samples.insert(decoded.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return decoded;
}

std::vector<double> Tone(std::size_t count) {
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = 0.4 * std::sin(2.0 * M_PI * 330.0 * static_cast<double>(i) / 44100.0);
    return samples;
}

TEST(VorbisEncoder, TheFileDecodesToEverySampleAndSoundsLikeTheInput) {
    // Lengths that are not whole blocks: a loop must keep its exact length to join cleanly.
    for (const std::size_t count : {44100u, 100001u, 777u}) {
        const std::vector<double> input = Tone(count);
        const std::string bytes = VorbisEncoder::Encode(input, 44100, {});
        const Decoded decoded = Decode(bytes);
        EXPECT_EQ(decoded.channels, 1);
        EXPECT_EQ(decoded.rate, 44100);
        ASSERT_EQ(decoded.samples.size(), count) << count << " samples";
        double error = 0.0;
        double signal = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double difference = static_cast<double>(decoded.samples[i]) - input[i];
            error += difference * difference;
            signal += input[i] * input[i];
        }
        // 20 dB means that the energy of the error is below a hundredth of the tone's.
        EXPECT_GT(10.0 * std::log10(signal / error), 20.0) << count << " samples: the tone is lost in the noise";
        if (count == 100001u) {
            EXPECT_LT(bytes.size(), count * 2 / 5) << "a fifth of the 16-bit WAV at most";
        }
    }
}

TEST(VorbisEncoder, ALoopIsMarkedOverItsWholeLengthAndTheSameInputGivesTheSameFile) {
    const std::vector<double> input = Tone(50000);
    VorbisSettings loop;
    loop.loop = true;
    const std::string bytes = VorbisEncoder::Encode(input, 44100, loop);
    const Decoded decoded = Decode(bytes);
    EXPECT_NE(std::find(decoded.comments.begin(), decoded.comments.end(), "LOOPSTART=0"), decoded.comments.end());
    EXPECT_NE(std::find(decoded.comments.begin(), decoded.comments.end(), "LOOPLENGTH=50000"), decoded.comments.end());
    EXPECT_EQ(VorbisEncoder::Encode(input, 44100, loop), bytes);
    const Decoded once = Decode(VorbisEncoder::Encode(input, 44100, {}));
    // rfind with position 0 matches only at the very start, so this checks that no comment begins
    // with "LOOP".
    for (const std::string& comment : once.comments) EXPECT_EQ(comment.rfind("LOOP", 0), std::string::npos) << comment;
}

}  // namespace
}  // namespace tools::vorbis
