// A sound source on an object. As the music source it plays one clip, looping or not; as
// an effects source it plays one-shot clips that overlap. Muted, it plays nothing and the
// music it had goes quiet, coming back when unmuted. A clip that is not there is skipped.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::string clip;   // the clip Play() starts
    bool loop = false;  // for Play()
    float volume = 1.0f;

    // Starts `clip` as this source's music, replacing what it played.
    void Play();
    void Stop();
    // Plays a clip once over whatever is playing.
    void PlayOneShot(const std::string& oneShot);

    // Changes the volume, of the music playing too.
    void SetVolume(float value);
    bool mute() const { return mute_; }
    void SetMute(bool value);
    bool isPlaying() const { return playing_; }

protected:
    void OnDisable() override;

private:
    bool mute_ = false;
    bool playing_ = false;
};

}  // namespace engine
