/*
 * Turns mono samples into an Ogg Vorbis stream held in one string. Encode configures the encoder,
 * writes the three header packets, then feeds the samples in slices and calls Drain after each
 * one. Drain carries data from analysis blocks to packets to Ogg pages, and AppendPage copies the
 * pages into the output. All of them work on one EncoderState, whose destructor frees the
 * library's memory on return or on a throw.
 */
#include "tools/vorbis/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace tools::vorbis {
namespace {

constexpr int kStreamSerial = 0x51554C4C;  // fixed, so a rebuild gives the same file
// How many samples are handed over at a time; libvorbis picks its own block sizes regardless.
constexpr int kBlockSamples = 1024;

// libvorbis's state for one stream, released in the reverse order of its making.
struct EncoderState {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once dsp, block and stream are initialised. If the settings are refused before that, the
    // destructor clears only info and comment.
    bool analysing = false;

    EncoderState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~EncoderState() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would hold the same library pointers and free them twice.
    EncoderState(const EncoderState&) = delete;
    EncoderState& operator=(const EncoderState&) = delete;
};

// The page points into memory owned by the stream, so its bytes are copied out before the next
// libogg call.
void AppendPage(const ogg_page& page, std::string& out) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Moves every finished block through the analysis into pages of the output.
void Drain(EncoderState& state, std::string& out) {
    ogg_packet packet{};
    ogg_page page{};
    while (vorbis_analysis_blockout(&state.dsp, &state.block) == 1) {
        vorbis_analysis(&state.block, nullptr);
        vorbis_bitrate_addblock(&state.block);
        // A block need not yield exactly one packet, so packets are taken until none is left. A
        // page comes out only once libogg has gathered enough data; the rest waits in the stream.
        while (vorbis_bitrate_flushpacket(&state.dsp, &packet) != 0) {
            ogg_stream_packetin(&state.stream, &packet);
            while (ogg_stream_pageout(&state.stream, &page) != 0) AppendPage(page, out);
        }
    }
}

}  // namespace

std::string VorbisEncoder::Encode(const std::vector<double>& samples, int sampleRate,
                                  const VorbisSettings& settings) {
    EncoderState state;
    if (vorbis_encode_init_vbr(&state.info, 1, sampleRate, settings.quality) != 0) {
        throw std::runtime_error("libvorbis refuses mono at " + std::to_string(sampleRate) + " Hz, quality " +
                                 std::to_string(settings.quality));
    }
    vorbis_comment_add_tag(&state.comment, "ENCODER", "quillorun_vorbis");
    if (settings.loop) {
        vorbis_comment_add_tag(&state.comment, "LOOPSTART", "0");
        // Counted in samples, not seconds: two seconds at 44100 Hz gives "88200".
        vorbis_comment_add_tag(&state.comment, "LOOPLENGTH", std::to_string(samples.size()).c_str());
    }
    // The dsp state keeps a pointer to info, so the settings must be complete by now.
    vorbis_analysis_init(&state.dsp, &state.info);
    vorbis_block_init(&state.dsp, &state.block);
    ogg_stream_init(&state.stream, kStreamSerial);
    state.analysing = true;

    std::string out;
    ogg_packet identification{};
    ogg_packet comments{};
    ogg_packet codebooks{};
    vorbis_analysis_headerout(&state.dsp, &state.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&state.stream, &identification);
    ogg_stream_packetin(&state.stream, &comments);
    ogg_stream_packetin(&state.stream, &codebooks);
    ogg_page page{};
    while (ogg_stream_flush(&state.stream, &page) != 0) AppendPage(page, out);  // audio starts on a new page

    for (std::size_t start = 0; start < samples.size(); start += kBlockSamples) {
        // The last slice may be short: 2500 samples go in as 1024, 1024 and 452.
        const std::size_t count = std::min<std::size_t>(kBlockSamples, samples.size() - start);
        float** buffer = vorbis_analysis_buffer(&state.dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(samples[start + i]);
        vorbis_analysis_wrote(&state.dsp, static_cast<int>(count));
        Drain(state, out);
    }
    // A count of zero makes libvorbis release the samples it still holds and mark the last packet,
    // so another Drain and a flush of the part-filled page must follow.
    vorbis_analysis_wrote(&state.dsp, 0);  // the end of the stream
    Drain(state, out);
    while (ogg_stream_flush(&state.stream, &page) != 0) AppendPage(page, out);
    return out;
}

}  // namespace tools::vorbis
