/*
 * Routes music, effects and jingles to two audio sources on one object that outlives scene
 * changes. Create builds the object, Awake claims the static instance, and Start brings volume and
 * mute in line with the saved settings. The static Play, Music and Jingle read a clip name from
 * the live instance and hand it to the matching member call, or do nothing when there is no
 * instance.
 */
#include "game/gameplay/SoundController.h"

#include "game/data/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

SoundController* SoundController::instance = nullptr;

SoundController& SoundController::Create(engine::Engine& engine) {
    if (instance != nullptr) return *instance;
    engine::GameObject& object = engine.CreateObject("SoundController");
    auto& music = object.AddComponent<engine::AudioSource>();
    music.loop = true;
    music.volume = 0.6f;
    auto& effects = object.AddComponent<engine::AudioSource>();
    auto& controller = object.AddComponent<SoundController>();
    // The sources are set after AddComponent returns, so code that runs during the adding cannot
    // count on them.
    controller.musicSource = &music;
    controller.soundSource = &effects;
    engine.scenes().DontDestroyOnLoad(object);
    return controller;
}

void SoundController::Awake() {
    if (instance != nullptr && instance != this) {
        // A second sound object (a scene that brings its own) gives way to the first.
        engine::Log::Debug("SoundController: one exists already, this one is removed");
        gameObject().Destroy();
        return;
    }
    instance = this;
}

void SoundController::Start() { UpdateSound(); }

void SoundController::OnDestroy() {
    // A duplicate turned away by Awake also ends here and must not clear the pointer to the first.
    if (instance == this) instance = nullptr;
}

void SoundController::UpdateSound() {
    // The music sits under the effects at full settings.
    constexpr float kMusicLevel = 0.6f;
    // A music setting of 0.5 gives 0.6 * 0.5 = 0.3.
    if (musicSource != nullptr) musicSource->SetVolume(kMusicLevel * DataManager::MusicVolume());
    if (soundSource != nullptr) soundSource->SetVolume(DataManager::EffectsVolume());
    const bool muted = !DataManager::IsSoundOn();
    if (musicSource != nullptr) musicSource->SetMute(muted);
    if (soundSource != nullptr) soundSource->SetMute(muted);
}

void SoundController::PlayMusic(const std::string& clip) {
    if (clip.empty() || musicSource == nullptr) return;
    musicSource->clip = clip;
    musicSource->Play();
}

void SoundController::PlaySound(const std::string& clip) {
    if (clip.empty() || soundSource == nullptr) return;
    soundSource->PlayOneShot(clip);
}

void SoundController::PlayJingle(const std::string& clip) {
    // Checked before the music is stopped, so a missing jingle leaves the current tune playing.
    if (clip.empty() || soundSource == nullptr) return;
    if (musicSource != nullptr) musicSource->Stop();
    soundSource->PlayOneShot(clip);
}

void SoundController::Play(Clip clip) {
    if (instance != nullptr) instance->PlaySound(instance->*clip);
}

void SoundController::Music(Clip clip) {
    if (instance != nullptr) instance->PlayMusic(instance->*clip);
}

void SoundController::Jingle(Clip clip) {
    if (instance != nullptr) instance->PlayJingle(instance->*clip);
}

}  // namespace game
