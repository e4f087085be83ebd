/*
 * Plays music and one-shot effects through a device that records what reaches it, then makes
 * similar calls on an engine given no device.
 */
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

TEST(AudioSource, MutingSilencesMusicAndEffectsAndMissingClipsAreSkipped) {
    engine::Engine engine;
    // Shared, so the test can still read the records after handing the device to the engine.
    auto device = std::make_shared<engine::RecordingAudioDevice>();
    device->knownClips = {"overworld", "coin", "jump"};
    engine::Audio::Of(engine).SetDevice(device);
    engine::GameObject& sound = engine.CreateObject("SoundController");
    auto& music = sound.AddComponent<engine::AudioSource>();
    auto& effects = sound.AddComponent<engine::AudioSource>();

    music.clip = "overworld";
    music.loop = true;
    music.Play();
    effects.PlayOneShot("coin");
    effects.PlayOneShot("jump");
    effects.PlayOneShot("missing");
    // Four requests leave three records: "missing" is not among the known clips. ASSERT stops here
    // on a mismatch, before played[0] and played[2] are indexed.
    ASSERT_EQ(device->played.size(), 3u);
    EXPECT_TRUE(device->played[0].music);
    EXPECT_TRUE(device->played[0].loop);
    EXPECT_EQ(device->played[2].clip, "jump");

    music.SetMute(true);
    effects.SetMute(true);
    EXPECT_EQ(device->musicVolume, 0.0f);
    EXPECT_TRUE(device->musicPlaying);  // it keeps its place
    // Muted music carries on at volume 0, but a muted one-shot is dropped: "coin" is known, yet
    // the count stays 3.
    effects.PlayOneShot("coin");
    EXPECT_EQ(device->played.size(), 3u);

    music.SetMute(false);
    EXPECT_EQ(device->musicVolume, 1.0f);
    music.clip = "missing";
    music.Play();
    EXPECT_EQ(device->played.size(), 3u);
    sound.SetActive(false);
    EXPECT_FALSE(device->musicPlaying);
}

TEST(AudioSource, WithoutADeviceNothingFails) {
    engine::Engine engine;
    auto& source = engine.CreateObject("s").AddComponent<engine::AudioSource>();
    source.clip = "menu";
    source.Play();
    source.PlayOneShot("coin");
    source.SetMute(true);
    // With no device to ask, the playing state has to come from the source itself, and muting does
    // not clear it.
    EXPECT_TRUE(source.isPlaying());
}

}  // namespace
