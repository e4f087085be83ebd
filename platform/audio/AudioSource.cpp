/*
 * Turns a source's settings into calls on the shared device, with playing_ marking that this
 * source started music, so that one that started none leaves the music channel alone.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void AudioSource::Play() {
    AudioDevice* device = Audio::Of(engine()).device();
    if (clip.empty() || !isActiveAndEnabled()) return;
    if (device != nullptr && !device->HasClip(clip)) {
        Log::Debug("sound \"", clip, "\" is not loaded; skipped");
        return;
    }
    // Set even without a device, so isPlaying() also works in silent runs. Muted music starts at
    // volume 0, ready for SetMute(false) to raise it.
    playing_ = true;
    if (device != nullptr) device->PlayMusic(clip, loop, mute_ ? 0.0f : volume);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (AudioDevice* device = Audio::Of(engine()).device()) device->StopMusic();
}

void AudioSource::PlayOneShot(const std::string& oneShot) {
    if (mute_ || oneShot.empty() || !isActiveAndEnabled() || Audio::Of(engine()).held()) return;
    AudioDevice* device = Audio::Of(engine()).device();
    if (device == nullptr || !device->HasClip(oneShot)) return;
    // The volume is fixed here; later SetVolume calls reach only music.
    device->PlayEffect(oneShot, volume);
}

void AudioSource::SetMute(bool value) {
    mute_ = value;
    // Muted music keeps its place, so that unmuting carries on rather than restarting.
    if (playing_) {
        if (AudioDevice* device = Audio::Of(engine()).device()) device->SetMusicVolume(mute_ ? 0.0f : volume);
    }
}

void AudioSource::SetVolume(float value) {
    volume = value;
    // While muted only the field changes, and SetMute(false) sends it later.
    if (playing_ && !mute_) {
        if (AudioDevice* device = Audio::Of(engine()).device()) device->SetMusicVolume(volume);
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
