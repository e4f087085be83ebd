// The game's sound player: the saved switch mutes music and effects together, effects
// overlap, music replaces music, and a missing clip or a missing instance is silent.
#include "game/gameplay/SoundController.h"

#include <gtest/gtest.h>

#include "game/data/SavedDataFixture.h"
#include "game/data/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

// Each test gets its own engine and its own recording device, so the entries in device->played
// come from that test alone.
class SoundControllerTest : public testing_support::SavedDataTest {
protected:
    // The device goes in before a test creates its controller, so the list of played clips starts
    // with the first request. The base SetUp runs first, because the tests write the saved sound
    // switch.
    void SetUp() override {
        SavedDataTest::SetUp();
        engine::Audio::Of(engine).SetDevice(device);
    }

    engine::Engine engine;
    std::shared_ptr<engine::RecordingAudioDevice> device = std::make_shared<engine::RecordingAudioDevice>();
};

TEST_F(SoundControllerTest, SwitchOffMutesBothSourcesAtOnce) {
    SoundController& sound = SoundController::Create(engine);
    engine.RunFrame();
    sound.PlayMusic("overworld");
    ASSERT_TRUE(device->musicPlaying);

    // The switch is saved first and UpdateSound called after it, so that both sources are checked
    // against the new value.
    DataManager::SetIsSoundOn(false);
    sound.UpdateSound();
    EXPECT_TRUE(sound.musicSource->mute());
    EXPECT_TRUE(sound.soundSource->mute());
    // The overworld music is already in the list, so the count is compared with this starting
    // value: a muted coin adds nothing, a heard one adds exactly one.
    const std::size_t before = device->played.size();
    SoundController::Play(&SoundController::soundCoin);
    EXPECT_EQ(device->played.size(), before);

    DataManager::SetIsSoundOn(true);
    sound.UpdateSound();
    SoundController::Play(&SoundController::soundCoin);
    EXPECT_EQ(device->played.size(), before + 1);
}

// The switch is saved before the controller exists and UpdateSound is not called here, so the
// controller has to pick the value up by itself within its first frame.
TEST_F(SoundControllerTest, StartsMutedWhenTheSavedSwitchIsOff) {
    DataManager::SetIsSoundOn(false);
    SoundController& sound = SoundController::Create(engine);
    engine.RunFrame();
    EXPECT_TRUE(sound.musicSource->mute());
}

TEST_F(SoundControllerTest, EffectsOverlapMusicReplacesAndEmptyClipsAreSkipped) {
    SoundController& sound = SoundController::Create(engine);
    engine.RunFrame();
    sound.PlaySound(sound.soundCoin);
    sound.PlaySound(sound.soundCoin);
    sound.PlayMusic(sound.musicShield);
    sound.PlayMusic("overworld");
    sound.PlaySound("");
    sound.PlayMusic("");
    // Six requests leave four entries, since the two empty names add none. The assertion also
    // keeps the indexes 0 to 3 below within range.
    ASSERT_EQ(device->played.size(), 4u);
    EXPECT_EQ(device->played[0].clip, "coin");
    EXPECT_EQ(device->played[1].clip, "coin");
    EXPECT_TRUE(device->played[2].music);
    EXPECT_EQ(device->played[3].clip, "overworld");
    EXPECT_TRUE(device->played[3].loop);
    // The empty PlayMusic came after "overworld", so this also shows that an empty request does
    // not clear the current clip.
    EXPECT_EQ(sound.musicSource->clip, "overworld");
}

// A jingle is heard alone: the level's music stops and the jingle plays once as an effect.
TEST_F(SoundControllerTest, AJingleStopsTheMusicAndPlaysOnce) {
    SoundController& sound = SoundController::Create(engine);
    engine.RunFrame();
    sound.PlayMusic("dungeon");
    ASSERT_TRUE(device->musicPlaying);
    SoundController::Jingle(&SoundController::soundEndGame);
    EXPECT_FALSE(device->musicPlaying);
    EXPECT_FALSE(sound.musicSource->isPlaying());
    // Entry 0 is the dungeon music and entry 1 the jingle, recorded as an effect and not as music.
    ASSERT_EQ(device->played.size(), 2u);
    EXPECT_EQ(device->played[1].clip, "ending");
    EXPECT_FALSE(device->played[1].music);
    sound.PlayJingle("");  // a clip that is not there leaves the music alone
    // The ending jingle has already stopped the music, so it is started again. Only now can an
    // empty jingle show that it leaves playing music running.
    sound.PlayMusic("dungeon");
    sound.PlayJingle("");
    EXPECT_TRUE(device->musicPlaying);
}

TEST_F(SoundControllerTest, OneInstanceSurvivesSceneLoadsAndNoneIsSilent) {
    SoundController::Play(&SoundController::soundJump);  // no instance yet
    EXPECT_TRUE(device->played.empty());
    SoundController& sound = SoundController::Create(engine);
    EXPECT_EQ(&SoundController::Create(engine), &sound);
    engine.scenes().Register("Other", [](engine::Scene&) {});
    ASSERT_TRUE(engine.scenes().LoadScene("Other"));
    engine.RunFrame();
    engine.RunFrame();
    // This has to hold before the next Play, which reaches the controller through the instance;
    // back() then has an entry to read.
    ASSERT_EQ(SoundController::instance, &sound);
    SoundController::Play(&SoundController::soundJump);
    EXPECT_EQ(device->played.back().clip, "jump");
}

}  // namespace
}  // namespace game
