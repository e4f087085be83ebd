/*
 * Checks loading, playing and stopping sounds through SDL_mixer, with an audio driver chosen by
 * environment variable so that no hardware is needed. Clips are loaded from a folder and then
 * played by name, as music or as effects. Music has a channel to itself when it comes from a clip
 * in memory, and goes through the mixer's separate music stream when it comes from an Ogg file;
 * effects share the other channels. The tests read volumes and playing state back from the device
 * and from the mixer itself.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/prefs/TempFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tools/vorbis/VorbisEncoder.h"

#include <cmath>
#include <vector>

using engine::SdlAudioDevice;

namespace {

// Two sounds that play, one file with a sound's extension but no usable content, and one that is
// not a sound by its extension. The playable ones last 2 and 3 seconds, long enough to be still
// running when a test counts what plays.
struct SoundFolder {
    engine::testing_support::TempFolder folder;
    SoundFolder() {
        sdl_test::WriteWav(folder.Path() / "jump.wav", 2.0);
        sdl_test::WriteWav(folder.Path() / "theme.wav", 3.0);
        engine::testing_support::WriteFile(folder.Path() / "broken.wav", "RIFF and then nothing a WAV has");
        engine::testing_support::WriteFile(folder.Path() / "notes.txt", "not a sound");
    }
};

TEST(SdlAudioDevice, WithoutASoundDeviceItStaysSilentAndCarriesOn) {
    // Declared before the device, so the variable is set by the time the constructor opens the
    // audio.
    const sdl_test::ScopedEnv driver("SDL_AUDIODRIVER", "none");  // a driver SDL does not have
    SoundFolder sounds;
    engine::ScopedLogCapture log;
    SdlAudioDevice device;
    EXPECT_TRUE(device.silent());
    EXPECT_TRUE(log.Contains("no sound")) << log.Text();
    // The clips are still known by name, so the game takes the same paths as with sound.
    EXPECT_EQ(device.LoadFolder(sounds.folder.Path()), 3);
    EXPECT_TRUE(device.HasClip("jump"));
    // The 3 loaded are jump, theme and also broken, whose content goes unnoticed without a device.
    // Only notes.txt is left out.
    EXPECT_FALSE(device.HasClip("notes"));
    device.PlayMusic("theme", true, 0.5f);
    device.PlayEffect("jump", 1.0f);
    device.SetMusicVolume(0.2f);
    device.StopEffects();
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());
    EXPECT_EQ(device.effectsPlaying(), 0);
}

TEST(SdlAudioDevice, EffectsOverlapBesideTheMusicChannel) {
    const sdl_test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");  // mixes in real time, plays nowhere
    SoundFolder sounds;
    engine::ScopedLogCapture log;
    SdlAudioDevice device;
    ASSERT_FALSE(device.silent()) << log.Text();
    // One fewer than on the silent device: here broken.wav has to load, fails, is logged and
    // leaves no name behind.
    EXPECT_EQ(device.LoadFolder(sounds.folder.Path()), 2);
    EXPECT_TRUE(log.Contains("broken.wav")) << log.Text();
    EXPECT_TRUE(device.HasClip("jump"));
    EXPECT_TRUE(device.HasClip("theme"));
    EXPECT_FALSE(device.HasClip("broken"));

    device.PlayMusic("theme", true, 0.8f);
    EXPECT_TRUE(device.musicPlaying());
    // A volume of -1 asks the mixer for the current value without changing it. 0.8 * 128 is 102.4,
    // cut down to 102.
    EXPECT_EQ(Mix_Volume(SdlAudioDevice::kMusicChannel, -1), 102);  // 0.8 of 128
    for (int i = 0; i < 3; ++i) device.PlayEffect("jump", 0.5f);
    EXPECT_EQ(device.effectsPlaying(), 3);
    EXPECT_TRUE(device.musicPlaying()) << "an effect took the music's channel";
    // More at once than there are channels: the oldest give way, none is refused.
    for (int i = 0; i < 2 * SdlAudioDevice::kEffectChannels; ++i) device.PlayEffect("jump", 0.5f);
    EXPECT_EQ(device.effectsPlaying(), SdlAudioDevice::kEffectChannels);
    EXPECT_TRUE(device.musicPlaying());
    // An unknown name must be harmless, as the game may ask for a sound that failed to load.
    device.PlayEffect("no such clip", 1.0f);
    device.StopEffects();
    EXPECT_EQ(device.effectsPlaying(), 0);
    EXPECT_TRUE(device.musicPlaying());
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());
}

TEST(SdlAudioDevice, MusicReplacesMusicAndCanPlayOnce) {
    const sdl_test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SoundFolder sounds;
    SdlAudioDevice device;
    ASSERT_FALSE(device.silent());
    device.LoadFolder(sounds.folder.Path());
    device.PlayMusic("theme", false, 1.0f);
    // The second call takes over the music channel: the first clip must not live on as an effect,
    // and the volume becomes 0.25 * 128 = 32.
    device.PlayMusic("jump", true, 0.25f);
    EXPECT_TRUE(device.musicPlaying());
    EXPECT_EQ(device.effectsPlaying(), 0);
    EXPECT_EQ(Mix_Volume(SdlAudioDevice::kMusicChannel, -1), 32);
    // Volumes above 1 are held at the mixer's maximum of 128.
    device.SetMusicVolume(2.0f);
    EXPECT_EQ(Mix_Volume(SdlAudioDevice::kMusicChannel, -1), 128);
}

// A quiet 440 Hz tone as the build encodes music.
void WriteOgg(const std::filesystem::path& path, double seconds) {
    std::vector<double> samples(static_cast<std::size_t>(seconds * 44100.0));
    // An amplitude of 0.3 stays well inside the -1 to 1 range of samples, so nothing clips.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / 44100.0);
    tools::vorbis::VorbisSettings settings;
    settings.loop = true;
    engine::testing_support::WriteFile(path, tools::vorbis::VorbisEncoder::Encode(samples, 44100, settings));
}

TEST(SdlAudioDevice, MusicStreamsFromItsFileWhileEffectsAreHeldDecoded) {
    const sdl_test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Outlives the device declared below, which reads theme.ogg from this folder while it plays.
    engine::testing_support::TempFolder folder;
    sdl_test::WriteWav(folder.Path() / "jump.wav", 0.5);
    sdl_test::WriteWav(folder.Path() / "fanfare.wav", 1.0);
    WriteOgg(folder.Path() / "theme.ogg", 3.0);
    engine::testing_support::WriteFile(folder.Path() / "broken.ogg", "OggS and then nothing Vorbis has");
    engine::ScopedLogCapture log;
    SdlAudioDevice device;
    ASSERT_FALSE(device.silent()) << log.Text();
    EXPECT_EQ(device.LoadFolder(folder.Path()), 3);
    EXPECT_TRUE(log.Contains("broken.ogg")) << log.Text();
    EXPECT_TRUE(device.HasClip("theme"));
    EXPECT_FALSE(device.HasClip("broken"));
    // Only the effects are decoded: half a second and a second of 16-bit stereo.
    const auto effects = static_cast<std::size_t>(1.5 * 44100 * 2 * device.outputChannels());
    // With two output channels that is 1.5 * 44100 * 2 * 2 = 264600 bytes; the 8 bytes of slack
    // are two stereo samples lost or gained in conversion. Had the 3 second theme been decoded as
    // well, the figure would be three times as large.
    EXPECT_NEAR(static_cast<double>(device.clipBytes()), static_cast<double>(effects), 8.0);
    const std::size_t heldBeforePlaying = device.clipBytes();

    device.PlayMusic("theme", true, 0.5f);
    EXPECT_TRUE(device.musicStreaming());
    // The stream has its own volume in the mixer, apart from the channel volumes, so it is read
    // with Mix_VolumeMusic.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    device.SetMusicVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    device.PlayEffect("jump", 1.0f);
    EXPECT_EQ(device.effectsPlaying(), 1);
    EXPECT_EQ(device.clipBytes(), heldBeforePlaying) << "playing the stream decoded none of it into the clips";

    // A clip in memory played as music replaces the stream, and the other way round.
    device.PlayMusic("fanfare", false, 1.0f);
    EXPECT_FALSE(device.musicStreaming());
    EXPECT_TRUE(device.musicPlaying());
    device.PlayMusic("theme", false, 1.0f);  // once
    EXPECT_TRUE(device.musicStreaming());
    // Starting the stream must also halt the fanfare, which is one second long and would otherwise
    // still sound on the music channel.
    EXPECT_EQ(Mix_Playing(SdlAudioDevice::kMusicChannel), 0);
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());
}

TEST(SdlAudioDevice, VolumesMapOntoTheMixersScale) {
    struct Case {
        float volume;
        int mixer;
    };
    // 0.3 * 128 = 38.4 is cut to 38, and values outside 0 to 1 are clamped. NaN needs care of its
    // own: it fails every ordered comparison, and converting it to an integer is undefined, so it
    // has to become 0 first.
    const Case cases[] = {{0.0f, 0}, {1.0f, 128}, {0.5f, 64}, {0.3f, 38}, {-1.0f, 0}, {7.0f, 128}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(SdlAudioDevice::MixerVolume(c.volume), c.mixer) << c.volume;
}

}  // namespace
