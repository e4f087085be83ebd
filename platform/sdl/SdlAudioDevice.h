// The game's sound on SDL_mixer: 44.1 kHz 16-bit, stereo (mono when that is all the device
// takes). Music comes as Ogg Vorbis files that SDL_mixer's own music player streams, a few
// kilobytes decoded at a time; effects come as WAV files decoded whole into memory, so they
// start at once. A WAV clip asked for as music plays on a reserved mixer channel. A pool of
// effect channels lets one-shots overlap, the oldest giving way when all are busy. Without
// a sound device (no card, or SDL_AUDIODRIVER naming none) it logs once and stays silent:
// clips are still known by name, so the game behaves the same, and every call is a no-op.
// Owns the decoded effects, the playing music stream and its share of SDL's audio subsystem.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectChannels = 16;
    static constexpr int kSampleRate = 44100;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool silent() const { return !open_; }
    int outputChannels() const { return outputChannels_; }

    // Takes every .wav file of a folder as an effect clip and every .ogg file as a music
    // stream, each named after the file's stem; returns how many were added. Files that do
    // not decode are logged and skipped.
    int LoadFolder(const std::filesystem::path& folder);
    bool LoadClip(const std::string& name, const std::filesystem::path& file);
    // Remembers a music file to stream when it is played; only its header is read now.
    bool LoadStream(const std::string& name, const std::filesystem::path& file);

    bool HasClip(const std::string& clip) const override { return clips_.count(clip) != 0 || streams_.count(clip) != 0; }
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PlayEffect(const std::string& clip, float volume) override;
    void StopEffects() override;
    void SetPaused(bool paused) override;

    bool musicPlaying() const;
    bool musicStreaming() const;  // the music playing is a stream, not a clip in memory
    int effectsPlaying() const;
    // Bytes of decoded effect samples held in memory.
    std::size_t clipBytes() const;

    // 0..1 as SDL_mixer's 0..128, clamped.
    static int MixerVolume(float volume);

private:
    bool Open();
    Mix_Chunk* Chunk(const std::string& clip) const;
    bool PlayStream(const std::string& clip, bool loop, float volume);
    void StopStream();

    bool audioSubsystem_ = false;
    bool open_ = false;
    int outputChannels_ = 0;
    bool paused_ = false;
    std::map<std::string, ChunkPtr> clips_;  // null chunks while silent
    std::map<std::string, std::filesystem::path> streams_;
    MusicPtr music_;  // the stream playing, or the last one played
};

}  // namespace engine
