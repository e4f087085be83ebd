/*
 * Hands out the engine's one sound service, made on first use, and keeps its device paused while
 * any hold is open.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

Audio& Audio::Of(Engine& engine) {
    if (Audio* audio = engine.services().Find<Audio>()) return *audio;
    return engine.services().Emplace<Audio>();
}

void Audio::SetDevice(std::shared_ptr<AudioDevice> device) {
    device_ = std::move(device);
    // Hold pauses only on the step from 0 to 1, so a device installed during a hold must be paused
    // here.
    if (device_ != nullptr && held()) device_->SetPaused(true);
}

void Audio::Hold() {
    if (holds_++ == 0 && device_ != nullptr) device_->SetPaused(true);
}

void Audio::Release() {
    if (holds_ == 0) return;
    // After two holds, the first Release leaves 1 and stays paused; the second reaches 0 and
    // resumes.
    if (--holds_ == 0 && device_ != nullptr) device_->SetPaused(false);
}

bool RecordingAudioDevice::HasClip(const std::string& clip) const {
    return knownClips.empty() || std::find(knownClips.begin(), knownClips.end(), clip) != knownClips.end();
}

void RecordingAudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
    played.push_back({clip, true, loop, volume});
    musicPlaying = true;
    musicVolume = volume;
}

void RecordingAudioDevice::PlayEffect(const std::string& clip, float volume) {
    played.push_back({clip, false, false, volume});
}

}  // namespace engine
