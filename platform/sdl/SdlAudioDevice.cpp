#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kEffectsGroup = 1;
// Mix_OpenAudio counts this in sample frames, so the delay is 1024 / 44100 s in stereo and mono
// alike.
constexpr int kChunkBytes = 1024;  // about 23 ms at 44.1 kHz: short enough for a jump's sound

}  // namespace

SdlAudioDevice::SdlAudioDevice() { open_ = Open(); }

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        StopStream();
        clips_.clear();  // chunks go before the mixer closes
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound: SDL audio does not start (", SDL_GetError(), "); the game runs silent");
        return false;
    }
    audioSubsystem_ = true;
    // The Vorbis decoder, for the music; without it the music is skipped (logged when played).
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Error("no Ogg Vorbis decoder (", Mix_GetError(), ")");
    for (const int channels : {2, 1}) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, channels, kChunkBytes) == 0) {
            outputChannels_ = channels;
            break;
        }
    }
    if (outputChannels_ == 0) {
        Log::Warning("no sound: no audio device opens (", Mix_GetError(), "); the game runs silent");
        return false;
    }
    Mix_AllocateChannels(1 + kEffectChannels);
    Mix_ReserveChannels(1);  // channel 0 is never picked for an effect
    Mix_GroupChannels(1, kEffectChannels, kEffectsGroup);
    return true;
}

int SdlAudioDevice::LoadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".wav" || extension == ".ogg")) files.push_back(entry.path());
    }
    if (error) {
        Log::Error("sound folder ", folder.string(), " cannot be read (", error.message(), "); no clips from it");
        return 0;
    }
    std::sort(files.begin(), files.end());  // the same order, and the same log, on every machine
    int loaded = 0;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        loaded += (file.extension() == ".ogg" ? LoadStream(name, file) : LoadClip(name, file)) ? 1 : 0;
    }
    return loaded;
}

bool SdlAudioDevice::LoadStream(const std::string& name, const std::filesystem::path& file) {
    if (!open_) {
        if (!std::filesystem::is_regular_file(file)) return false;
        streams_[name] = file;
        return true;
    }
    // Opened once to find a file that does not decode now rather than when it should play.
    const MusicPtr probe(Mix_LoadMUS(file.string().c_str()));
    if (!probe) {
        Log::Error("music ", file.string(), " does not load (", Mix_GetError(), "); clip \"", name, "\" is skipped");
        return false;
    }
    streams_[name] = file;
    return true;
}

bool SdlAudioDevice::LoadClip(const std::string& name, const std::filesystem::path& file) {
    if (!open_) {
        // Silent: remember the name so HasClip answers as it would with sound.
        if (!std::filesystem::is_regular_file(file)) return false;
        clips_[name] = nullptr;
        return true;
    }
    ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
    // A failed load leaves the map alone, so a clip loaded earlier under this name stays usable.
    if (!chunk) {
        Log::Error("sound ", file.string(), " does not load (", Mix_GetError(), "); clip \"", name, "\" is skipped");
        return false;
    }
    clips_[name] = std::move(chunk);
    return true;
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& clip) const {
    const auto found = clips_.find(clip);
    return found != clips_.end() ? found->second.get() : nullptr;
}

int SdlAudioDevice::MixerVolume(float volume) {
    // NaN passes through a clamp unchanged and has no integer value to round to, so it is caught
    // first; infinities also become 0 here. Otherwise 0.5 gives 64, and 0.3 gives 38.4, rounded to
    // 38.
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
    if (!open_) return;
    if (streams_.count(clip) != 0) {
        Mix_HaltChannel(kMusicChannel);
        PlayStream(clip, loop, volume);
        return;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) return;
    StopStream();
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
    // Music asked for while paused waits at its start, as the rest of the sound does.
    if (paused_) Mix_Pause(kMusicChannel);
}

bool SdlAudioDevice::PlayStream(const std::string& clip, bool loop, float volume) {
    StopStream();
    const std::filesystem::path& file = streams_.at(clip);
    music_.reset(Mix_LoadMUS(file.string().c_str()));
    if (!music_) {
        Log::Error("music ", file.string(), " does not open (", Mix_GetError(), "); clip \"", clip, "\" is not heard");
        return false;
    }
    // Set before it starts, so no sample plays too loud.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) {
        Log::Error("music \"", clip, "\" does not start (", Mix_GetError(), ")");
        return false;
    }
    return true;
}

void SdlAudioDevice::StopStream() {
    Mix_HaltMusic();
    music_.reset();
}

void SdlAudioDevice::StopMusic() {
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
    StopStream();
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    if (!open_) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudioDevice::PlayEffect(const std::string& clip, float volume) {
    Mix_Chunk* chunk = open_ && !paused_ ? Chunk(clip) : nullptr;
    if (chunk == nullptr) return;
    int channel = Mix_GroupAvailable(kEffectsGroup);
    if (channel < 0) {
        // Every effect channel is busy: the one that started first gives way.
        channel = Mix_GroupOldest(kEffectsGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    // The volume is set on the channel before it starts, so no sample plays too loud.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlAudioDevice::StopEffects() {
    if (open_) Mix_HaltGroup(kEffectsGroup);
}

bool SdlAudioDevice::musicPlaying() const {
    return open_ && (Mix_Playing(kMusicChannel) != 0 || Mix_PlayingMusic() != 0);
}

bool SdlAudioDevice::musicStreaming() const { return open_ && Mix_PlayingMusic() != 0; }

std::size_t SdlAudioDevice::clipBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, chunk] : clips_) bytes += chunk ? chunk->alen : 0;
    return bytes;
}

int SdlAudioDevice::effectsPlaying() const {
    if (!open_) return 0;
    int playing = 0;
    // Starts at 1 to leave the music channel out of the count.
    for (int channel = 1; channel <= kEffectChannels; ++channel) playing += Mix_Playing(channel) != 0 ? 1 : 0;
    return playing;
}

}  // namespace engine
