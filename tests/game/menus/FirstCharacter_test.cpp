// The first-skin draw: the flipping preview, the draw that shows, grants and selects one skin,
// the reveal on real time, and Play Now.
#include <gtest/gtest.h>
#include <set>

#include "../data/SavedDataFixture.h"
#include "MenuTestSupport.h"
#include "game/menus/BootScenes.h"
#include "game/menus/FirstCharacterScene.h"
#include "game/menus/FirstCharacterStage.h"
#include "game/menus/SceneNames.h"
#include "game/player/CharacterCustom.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

// Each test opens the draw scene on an engine of its own, then steps frames and presses buttons by
// hand. What the player sees is read from the preview's head sprite and the buttons' active state,
// and what was granted is read from DataManager, so the tests can tell whether picture and save
// agree. SetUp has to register the scenes before Open loads one; the menu and the game are empty
// placeholders, since only the way towards them matters here.
class FirstCharacterTest : public testing_support::SavedDataTest {
protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        BootScenes::Register(engine);
        FirstCharacterStage::Register(engine);
        testing_support::RegisterPlaceholderScenes(engine, {SceneNames::MainMenu, SceneNames::MainGame});
    }

    // The frame after the load lets the scene run once before a test touches it. Both lookups are
    // dereferenced directly, so the object name and the component must match what the stage
    // builds.
    FirstCharacterScene& Open() {
        engine.scenes().LoadScene(SceneNames::FirstCharacter);
        engine.RunFrame();
        return *engine.scenes().activeScene().Find("FirstCharacter")->GetComponent<FirstCharacterScene>();
    }

    // The skin the preview wears, by its head sprite "hero/skin<N>/normal/head".
    static int SkinShown(const FirstCharacterScene& scene) {
        const std::string& head = scene.characterCustom->head->sprite();
        const std::string prefix = "hero/skin";
        // A match at position 0 is required, so a sprite of another kind gives -1 instead of a
        // number. For "hero/skin12/normal/head" the rest is "12/normal/head", and stoi stops at
        // the slash and returns 12.
        if (head.rfind(prefix, 0) != 0) return -1;
        return std::stoi(head.substr(prefix.size()));
    }

    engine::Engine engine;
};

TEST_F(FirstCharacterTest, ThePreviewFlipsEveryHalfSecondUntilTheDraw) {
    FirstCharacterScene& scene = Open();
    std::set<int> seen;
    std::vector<int> pickFrames;
    EXPECT_GE(SkinShown(scene), 0);
    // Five seconds of 1/60 s frames; a pick sets the half-second wait again.
    for (int frame = 0; frame < 300; ++frame) {
        // The wait only rises when a pick sets it again, so comparing it across one frame finds a
        // pick even if the same skin comes up twice running.
        const float before = scene.timeOut;
        const int shown = SkinShown(scene);
        engine.RunFrame();
        const bool picked = scene.timeOut > before;
        if (picked) pickFrames.push_back(frame);
        if (!picked) {
            EXPECT_EQ(SkinShown(scene), shown) << "the skin changed between two picks, frame " << frame;
        }
        seen.insert(SkinShown(scene));
    }
    // At no more than 32 frames a pick, 300 frames hold about nine picks, so eight leaves a little
    // slack.
    ASSERT_GE(pickFrames.size(), 8u);
    for (std::size_t i = 1; i < pickFrames.size(); ++i) {
        const int gap = pickFrames[i] - pickFrames[i - 1];
        EXPECT_GE(gap, 30);  // half a second of frames, then the pick's own frame
        EXPECT_LE(gap, 32);
    }
    EXPECT_GE(seen.size(), 3u);
    EXPECT_FALSE(DataManager::RandomSkin());  // leaving now comes back here next time

    scene.buttonRandom->Click();
    const int drawn = SkinShown(scene);
    // Two seconds would cover about four more picks if the preview were still flipping.
    for (int frame = 0; frame < 120; ++frame) engine.RunFrame();
    EXPECT_EQ(SkinShown(scene), drawn);
}

TEST_F(FirstCharacterTest, TheSkinShownOwnedAndInUseAreTheDrawnOne) {
    std::set<int> drawn;
    for (int launch = 0; launch < 12; ++launch) {
        SCOPED_TRACE(launch);
        // Without a clean save, the skin granted in an earlier round would still be owned and fail
        // the loop over the others.
        store.DeleteAll();
        FirstCharacterScene& scene = Open();
        // The draw comes after 0, 7, 14 and so on up to 77 frames, so it meets the preview at
        // different moments.
        for (int frame = 0; frame < launch * 7; ++frame) engine.RunFrame();
        scene.buttonRandom->Click();
        const int id = DataManager::CurrentSkin();
        drawn.insert(id);
        EXPECT_EQ(SkinShown(scene), id);
        EXPECT_TRUE(DataManager::HasSkin(id));
        EXPECT_TRUE(DataManager::RandomSkin());
        EXPECT_TRUE(scene.hasRandom);
        for (int other = 1; other < CharacterSkinManager::kSkinCount; ++other) {
            if (other != id) {
                EXPECT_FALSE(DataManager::HasSkin(other)) << other;
            }
        }
    }
    EXPECT_GE(drawn.size(), 3u);  // the lot really varies
}

TEST_F(FirstCharacterTest, TheRevealRunsOnRealTimeAndBringsPlayNowForward) {
    FirstCharacterScene& scene = Open();
    EXPECT_FALSE(scene.buttonPlayNow->gameObject().activeSelf());
    // The scale is set to zero before the press, so no part of the reveal can lean on scaled time.
    // The 90 frames below are 1.5 seconds of real time.
    engine.time().SetTimeScale(0);
    scene.buttonRandom->Click();
    EXPECT_TRUE(scene.anim->IsInState(FirstCharacterScene::kShowState));
    for (int frame = 0; frame < 90; ++frame) engine.RunFrame();
    EXPECT_TRUE(scene.anim->IsInState(FirstCharacterStage::kShownState));
    EXPECT_TRUE(scene.buttonPlayNow->gameObject().activeSelf());
    EXPECT_FALSE(scene.buttonRandom->gameObject().activeSelf());

    scene.buttonPlayNow->Click();
    EXPECT_EQ(engine.scenes().activeScene().name(), SceneNames::Loading);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, SceneNames::MainGame);
}

TEST_F(FirstCharacterTest, AnEmptyCatalogueIsLoggedAndDrawsNothing) {
    FirstCharacterScene& scene = Open();
    CharacterSkinManager empty;
    // The catalogue is swapped after Open, so the scene starts normally and only the draw meets
    // the empty one.
    scene.characterSkinManager = &empty;
    engine::ScopedLogCapture log;
    scene.OnClickRandom();
    engine.RunFrame();
    EXPECT_TRUE(log.Contains("no skin catalogue")) << log.Text();
    EXPECT_FALSE(DataManager::RandomSkin());
    EXPECT_FALSE(scene.hasRandom);
}

}  // namespace
}  // namespace game
