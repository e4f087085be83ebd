#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kEffectsGroup = 1;
constexpr int kChunkBytes = 1024;  // about 23 ms at 44.1 kHz: short enough for a jump's sound

}  // namespace

SdlAudioDevice::SdlAudioDevice() { open_ = Open(); }

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        clips_.clear();  // chunks go before the mixer closes
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound: SDL audio does not start (", SDL_GetError(), "); the game runs silent");
        return false;
    }
    audioSubsystem_ = true;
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
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    if (error) {
        Log::Error("sound folder ", folder.string(), " cannot be read (", error.message(), "); no clips from it");
        return 0;
    }
    std::sort(files.begin(), files.end());  // the same order, and the same log, on every machine
    int loaded = 0;
    for (const auto& file : files) loaded += LoadClip(file.stem().string(), file) ? 1 : 0;
    return loaded;
}

bool SdlAudioDevice::LoadClip(const std::string& name, const std::filesystem::path& file) {
    if (!open_) {
        // Silent: remember the name so HasClip answers as it would with sound.
        if (!std::filesystem::is_regular_file(file)) return false;
        clips_[name] = nullptr;
        return true;
    }
    ChunkPtr chunk(Mix_LoadWAV(file.string().c_str()));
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
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
    Mix_Chunk* chunk = open_ ? Chunk(clip) : nullptr;
    if (chunk == nullptr) return;
    Mix_Volume(kMusicChannel, MixerVolume(volume));
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::StopMusic() {
    if (open_) Mix_HaltChannel(kMusicChannel);
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    if (open_) Mix_Volume(kMusicChannel, MixerVolume(volume));
}

void SdlAudioDevice::PlayEffect(const std::string& clip, float volume) {
    Mix_Chunk* chunk = open_ ? Chunk(clip) : nullptr;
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

void SdlAudioDevice::StopEffects() {
    if (open_) Mix_HaltGroup(kEffectsGroup);
}

bool SdlAudioDevice::musicPlaying() const { return open_ && Mix_Playing(kMusicChannel) != 0; }

int SdlAudioDevice::effectsPlaying() const {
    if (!open_) return 0;
    int playing = 0;
    for (int channel = 1; channel <= kEffectChannels; ++channel) playing += Mix_Playing(channel) != 0 ? 1 : 0;
    return playing;
}

}  // namespace engine
