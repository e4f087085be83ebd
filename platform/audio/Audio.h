// Sound: named clips played on sources. A source plays one clip (music, looping or not) or
// overlapping one-shot effects; muting a source silences both. The sound device behind it is
// the SDL mixer in the game and a recorder in tests; found with Audio::Of(engine).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Services.h"

namespace engine {

class Engine;

// The device side: plays decoded clips. Implementations skip clips they do not have.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual bool HasClip(const std::string& clip) const = 0;
    // Starts a clip on the music channel, replacing what plays there.
    virtual void PlayMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Plays a clip once on a free effects channel, over what already plays.
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
    virtual void StopEffects() = 0;
    // Pauses what plays (music and effects) where it is, or carries on from there.
    virtual void SetPaused(bool paused) { (void)paused; }
};

// Remembers what would have been heard: for tests and headless runs.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        bool music;
        bool loop;
        float volume;
    };
    bool HasClip(const std::string& clip) const override;
    void PlayMusic(const std::string& clip, bool loop, float volume) override;
    void StopMusic() override { musicPlaying = false; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PlayEffect(const std::string& clip, float volume) override;
    void StopEffects() override {}
    void SetPaused(bool value) override { paused = value; }

    std::vector<std::string> knownClips;  // empty: every clip is known
    std::vector<Played> played;
    bool musicPlaying = false;
    float musicVolume = 1.0f;
    bool paused = false;
};

class Audio final : public Service {
public:
    static Audio& Of(Engine& engine);

    // Without a device (no sound card, or none installed yet) everything is silently skipped.
    void SetDevice(std::shared_ptr<AudioDevice> device);
    AudioDevice* device() const { return device_.get(); }

    // While something covers the whole app (a full-screen ad) the game is not heard: the
    // device is paused and new effects are dropped. Holds nest: each Hold is ended by one
    // Release.
    void Hold();
    void Release();
    bool held() const { return holds_ > 0; }

private:
    std::shared_ptr<AudioDevice> device_;
    int holds_ = 0;
};

}  // namespace engine
