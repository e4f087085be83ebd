/*
 * Checks the showcase by what it leaves behind: the frame's draw list, the captured log, the
 * sprites on the hero objects and the clips handed to a recording audio device. SetUp installs the
 * atlas, the rig and the device before it registers and loads the scene, so that music started
 * with the scene is recorded too. The tests then load other scenes or tap fixed screen positions,
 * and read the same engine, log and device again.
 */
#include <gtest/gtest.h>

#include "game/level/WorldThemes.h"
#include "game/player/HeroRig.h"
#include "app/Showcase.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The showcase built headless on the real, built atlas, and played with taps.
struct ShowcaseTest : testing::Test {
    engine::ScopedLogCapture log;
    engine::Engine engine;
    std::shared_ptr<engine::RecordingAudioDevice> sound = std::make_shared<engine::RecordingAudioDevice>();
    std::optional<game::HeroRig> rig;

    // A failed ASSERT leaves SetUp at once and googletest then skips the test body, so a missing
    // atlas or rig is reported with its load error and an empty optional is not dereferenced.
    void SetUp() override {
        std::string error;
        auto atlas = engine::SpriteAtlas::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/atlas.json", error);
        ASSERT_TRUE(atlas) << error;
        engine::Graphics::Of(engine).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
        rig = game::HeroRig::Load(std::string(QUILLORUN_ASSET_DIR) + "/atlas/hero_rig.json", error);
        ASSERT_TRUE(rig) << error;
        engine::Audio::Of(engine).SetDevice(sound);
        app::RegisterShowcase(engine, *rig);
        engine.scenes().LoadScene(app::kShowcaseScene);
        engine.RunFrames(2);
    }

    void Tap(engine::Vector2 at) {
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine.SetInputHook([=, this] { engine::Input::Of(engine).Pointer({0, phase, at}); });
            engine.RunFrame();
        }
        // Without this reset the last hook would send the Up phase again in every later frame.
        engine.SetInputHook(nullptr);
    }

    // Looks only at the direct children of root objects named "hero"; a part without a
    // SpriteRenderer is passed over.
    int CountSprites(const std::string& fragment) {
        int count = 0;
        for (GameObject* root : engine.scenes().activeScene().RootObjects()) {
            if (root->name() != "hero") continue;
            for (auto* part : root->transform().children()) {
                const auto* sprite = part->gameObject().GetComponent<engine::SpriteRenderer>();
                if (sprite != nullptr && sprite->sprite().find(fragment) != std::string::npos) ++count;
            }
        }
        return count;
    }
    using GameObject = engine::GameObject;
};

TEST_F(ShowcaseTest, EverySpriteItNamesIsInTheAtlas) {
    engine::DrawList list;
    engine::Graphics::Of(engine).BuildFrame(list);
    EXPECT_FALSE(log.Contains("not in the atlas")) << log.Text();
    // An empty frame would name no missing sprite either, so the log check counts only together
    // with this lower bound.
    EXPECT_GT(list.size(), 200u);
    // The overworld music starts with the scene.
    ASSERT_FALSE(sound->played.empty());
    EXPECT_EQ(sound->played.front().clip, "overworld");
}

// Every world of the theme table has a showcase of its own: its tiles and backgrounds are
// all in the atlas, and its first theme's music plays.
TEST_F(ShowcaseTest, EachWorldsShowcaseFindsItsThemesInTheAtlasAndPlaysItsMusic) {
    for (const game::WorldThemePair& themes : game::WorldThemes::Table()) {
        SCOPED_TRACE(themes.world);
        engine.scenes().LoadScene(app::ShowcaseSceneOf(themes.world));
        engine.RunFrames(2);
        engine::DrawList list;
        engine::Graphics::Of(engine).BuildFrame(list);
        EXPECT_FALSE(log.Contains("not in the atlas")) << log.Text();
        ASSERT_FALSE(sound->played.empty());
        EXPECT_TRUE(sound->played.back().music);
        // The device's list grows from world to world, so the newest entry is the one to compare;
        // the front stays the clip of the first scene.
        EXPECT_EQ(sound->played.back().clip, themes.first);
    }
}

TEST_F(ShowcaseTest, LookTogglesDressTheHeroesAndTheSoundSwitchMutes) {
    EXPECT_EQ(CountSprites("/normal/"), 4 * 6);
    Tap({290 + 140 + 65, 560 + 60});  // BIG
    // The full 24 is expected after each look tap; a tap that dressed only some heroes would give
    // less.
    EXPECT_EQ(CountSprites("/big/"), 4 * 6);
    Tap({290 + 280 + 65, 560 + 60});  // FIRE
    EXPECT_EQ(CountSprites("/fire/"), 4 * 6);

    const std::size_t before = sound->played.size();
    Tap({36 + 110, 560 + 34 + 44});  // PLAY SOUND
    ASSERT_EQ(sound->played.size(), before + 1);
    EXPECT_EQ(sound->played.back().clip, "coin");
    Tap({1168 + 36, 560 + 44 + 36});  // sound off
    // With the sound off the same button must add no clip, so the count stays at before + 1. Music
    // is checked by its volume instead.
    Tap({36 + 110, 560 + 34 + 44});
    EXPECT_EQ(sound->played.size(), before + 1);
    EXPECT_EQ(sound->musicVolume, 0.0f);
}

}  // namespace
