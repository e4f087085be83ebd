// The level finish: the hero grabs the pole, slides down while the flag runs, hops off,
// walks into the castle and stops; the next level is saved and unlocked and the bonus panel
// opens. Each step needs the one before it.
#include "game/player/CharacterAutoMove.h"

#include <gtest/gtest.h>

#include "game/level/MapAssetManager.h"

#include "game/level/LevelFiles.h"
#include <optional>
#include <string>
#include <vector>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/FinishPointController.h"
#include "game/level/FinishTemplate.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/level/PipeTemplate.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "tests/game/gameplay/GameSceneFixture.h"
#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

// Drives a real hero through the finish of a level, frame by frame, and checks what the finish
// leaves in the hero, the flag, the saved progress and the exit hooks. A test first builds a
// world, then adds pipes, preferences or hooks, then walks, because building a world throws away
// the previous engine and every object in it. The saved progress outlives that rebuild, so tests
// that loop over rows seed or compare it row by row. The bonus panel is replaced by a counter,
// which also ends the walk. A last test plays the same finish on the real first level.
class FinishTest : public testing_support::HeroTest {
protected:
    static constexpr float kFinishX = 3.0f;  // the pole; the ground top is at 0

    void SetUp() override {
        HeroTest::SetUp();
        LevelExitHooks::Clear();
        // The hook is static and holds this fixture, so TearDown has to clear it before the
        // fixture goes away.
        LevelExitHooks::showPanelBonus = [this] { ++bonusPanels; };
    }
    void TearDown() override {
        LevelExitHooks::Clear();
        Context::isOutPipe = false;
        Context::pipeString.clear();
        HeroTest::TearDown();
    }

    // A new world with the hero standing at x = 0 on map `mapName` (the builder is only
    // asked for its name), and the finish template when asked.
    void World(const std::string& mapName, bool withFinish = true) {
        // Fresh() replaces the engine and nulls hero, body and input, so it has to come before
        // anything is spawned. It does not touch the fields of this class, hence the counter reset
        // next.
        Fresh();
        bonusPanels = 0;
        FinishTemplate::Register(engine());
        PipeTemplate::Register(engine());
        if (withFinish) {
            finish = engine().pool().Spawn(FinishTemplate::Path(), {kFinishX, 0.28f, 0.0f});
            ASSERT_NE(finish, nullptr);
        }
        engine::GameObject& builder = engine().CreateObject("MapLoader");
        builder.SetActive(false);  // a builder that wakes stops the world
        builder.AddComponent<MapLoader>().mapName = mapName;
        // The hero comes before Gameplay(), which copies the hero pointer into the controller it
        // creates.
        Hero(0.0f);
        Gameplay().mapLoader = builder.GetComponent<MapLoader>();
        // The auto-move component sits on the hero's FinishDetector child, not on its root.
        autoMove =
            hero->gameObject().transform().Find("FinishDetector")->gameObject().GetComponent<CharacterAutoMove>();
        ASSERT_NE(autoMove, nullptr);
    }

    // An exit pipe of the scene serving arrivals from `fromMap`.
    void ExitPipe(const std::string& fromMap, float x) {
        engine::GameObject* pipe = engine().pool().Spawn(std::string(CatalogueTemplates::kPipe), {x, 1.0f, 0.0f});
        ASSERT_NE(pipe, nullptr);
        LevelPipe data;
        data.size = {1.12f, 1.68f};
        // The route names the map the hero came from; a finish in a bonus area uses it to find the
        // main level it counts for.
        data.route = PipeRoute::FromCode("ra_" + fromMap);
        PipeTemplate::SetData(*pipe, data);
    }

    // Walks the hero right until the bonus panel opens or `seconds` have passed.
    void WalkToTheFinish(float seconds = 6.0f) {
        input->SetMoveDirection(1);
        // Six seconds at 0.02 s a frame are 300 frames. The walk stops in the frame the panel
        // opens, and where no panel is expected it runs the full time, so such tests also cover
        // the frames after the finish. The move direction stays at 1 afterwards.
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && bonusPanels == 0; ++i) engine().RunFrame();
    }

    // A lone trigger with one of the finish's tags, standing on the ground at x.
    engine::GameObject& Piece(const char* tag, float x) {
        engine::GameObject& piece = engine().CreateObject(tag);
        piece.SetTag(tag);
        // The centre is at 0.5 and the box is 1 high, so its foot is at y = 0, the top of the
        // ground.
        piece.transform().SetPosition({x, 0.5f, 0.0f});
        auto& box = piece.AddComponent<engine::BoxCollider2D>();
        box.SetTrigger(true);
        box.SetSize({0.4f, 1.0f});
        return piece;
    }

    // Finish() and Child() need a world built with the finish, as they follow the pointer World()
    // stores.
    FinishPointController& Finish() const { return *finish->GetComponent<FinishPointController>(); }
    engine::GameObject& Child(const char* name) const { return finish->transform().Find(name)->gameObject(); }

    int bonusPanels = 0;
    engine::GameObject* finish = nullptr;
    CharacterAutoMove* autoMove = nullptr;
};

TEST_F(FinishTest, TheHeroSlidesDownHopsOffWalksInAndTheNextLevelIsSaved) {
    World("level1_3");
    // Taken before the walk, since grabbing the pole sets the flag moving.
    const float flagStart = Child("Flag").transform().position().y;
    WalkToTheFinish();
    ASSERT_EQ(bonusPanels, 1);

    // The game took the hero over and brought it to the castle door.
    EXPECT_TRUE(hero->isAutoMove);
    EXPECT_TRUE(autoMove->isTouchEnd);
    EXPECT_TRUE(autoMove->isTouchFinish);
    EXPECT_EQ(body->direction, 0);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f);
    // The pole lowers this to kPoleGravityScale while the hero slides, so 1 shows that the normal
    // fall is back.
    EXPECT_FLOAT_EQ(body->gravityScale, 1.0f);
    // With the door 1.96 right of the pole, the hero should stop near 3 + 1.96 = 4.96, give or
    // take 0.4.
    EXPECT_NEAR(hero->transform().position().x, kFinishX + FinishTemplate::kTuning.castleX, 0.4f);
    EXPECT_FALSE(hero->animator->GetBool("Pole")) << "off the pole";
    EXPECT_FALSE(Child("Block").activeSelf()) << "the way past the pole is open";
    EXPECT_EQ(Played("pole"), 1);
    EXPECT_EQ(Played("finish_world"), 1);

    // The next level is the run's and the save's, and it is unlocked.
    EXPECT_EQ(GameData::world, "1_4");
    EXPECT_EQ(GameData::lastWorld, "1_4");
    EXPECT_EQ(DataManager::World(), "1_4");
    // A fresh save lists just 1_1. The new level is appended after a colon, and the levels
    // between, 1_2 and 1_3, are not filled in.
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_4");
    EXPECT_EQ(DataManager::NumberWin(), 1);
    EXPECT_FALSE(Context::isOutPipe);
    EXPECT_EQ(Context::pipeString, "1_4");

    // Standing in the door changes nothing more; the flag runs its whole way, and no further.
    RunSeconds(2.0f);
    EXPECT_EQ(bonusPanels, 1);
    EXPECT_EQ(DataManager::NumberWin(), 1);
    const FinishTuning& tuning = FinishTemplate::kTuning;
    const float flagDrop = flagStart - Child("Flag").transform().position().y;
    // The speed is negative, so the minus signs make the distance positive. The run may end up to
    // a frame early or late, which is why the tolerance is one frame of travel plus a rounding
    // margin.
    EXPECT_NEAR(flagDrop, -tuning.vectorSpeed.y * tuning.timeMoveFlag, -tuning.vectorSpeed.y * kFrame + 1e-3f);
    // The controller stays active after the flag has stopped; it is the run-down timeOut that ends
    // the movement.
    EXPECT_TRUE(Finish().isActive);
    EXPECT_LE(Finish().timeOut, 0.0f);
}

TEST_F(FinishTest, AHeroGrabbingThePoleHighUpSlidesDownSlowly) {
    World("level1_1");
    // A tenth of a unit left of the pole and 4 units up, so the grab happens in the air and the
    // slide is long enough to measure.
    hero->transform().SetPosition({kFinishX - 0.1f, 4.0f, -5.0f});
    // Starting from rest makes the speed measured below the result of the reduced gravity alone.
    body->SetVelocity(0.0f, 0.0f, false);
    engine().RunFrames(2);
    ASSERT_TRUE(hero->isAutoMove);
    EXPECT_TRUE(hero->animator->GetBool("Pole"));
    EXPECT_FLOAT_EQ(body->gravityScale, CharacterAutoMove::kPoleGravityScale);
    // Half a second is 25 frames, so the speed should be near gravity * scale * 0.5; the tolerance
    // leaves room for the two frames already run.
    RunSeconds(0.5f);
    // 0.4 of the fall it would have had, and not yet down.
    EXPECT_NEAR(body->vectorSpeed.y, body->gravity * CharacterAutoMove::kPoleGravityScale * 0.5f, 0.5f);
    EXPECT_FALSE(autoMove->isTouchEnd);
    WalkToTheFinish();
    EXPECT_TRUE(autoMove->isTouchEnd);
    EXPECT_EQ(bonusPanels, 1);
}

TEST_F(FinishTest, TheNextLevelFollowsTheWorldsAndTheUnlockedListGrowsOnce) {
    struct Case {
        const char* mapName;
        const char* unlockedBefore;
        const char* saved;
        const char* unlockedAfter;
    };
    // The rows cover a step within a world, the step from 1_4 to 2_1, the last level 8_4, which
    // stays where it is and adds nothing, and 3_2 twice: once with 3_3 still locked and once with
    // 3_3 already listed, where it must not appear a second time.
    const Case cases[] = {
        {"level1_3", "1_1:1_2:1_3", "1_4", "1_1:1_2:1_3:1_4"},
        {"level1_4", "1_1:1_2:1_3:1_4", "2_1", "1_1:1_2:1_3:1_4:2_1"},
        {"level8_4", "1_1:8_4", "8_4", "1_1:8_4"},
        {"level3_2", "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2", "3_3", "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2:3_3"},
        {"level3_2", "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2:3_3", "3_3",
         "1_1:1_2:1_3:1_4:2_1:2_2:2_3:2_4:3_1:3_2:3_3"},
    };
    for (const Case& c : cases) {
        World(c.mapName);
        // Set for each row, so that what the previous row unlocked does not leak into this one.
        DataManager::SetListWorldUnlock(c.unlockedBefore);
        WalkToTheFinish();
        EXPECT_EQ(bonusPanels, 1) << c.mapName;
        EXPECT_EQ(DataManager::World(), c.saved) << c.mapName;
        EXPECT_EQ(DataManager::ListWorldUnlock(), c.unlockedAfter) << c.mapName;
    }
    // The win count lives in the save and adds up over the five rows. Finishing 8_4 counts as a
    // win too, although no level follows it.
    EXPECT_EQ(DataManager::NumberWin(), 5);
}

TEST_F(FinishTest, AFinishInABonusAreaCountsForTheLevelItsExitPipeLeadsBackTo) {
    World("level11");
    // The pipe stands behind the hero, who starts at 0 and walks right. Its route names level1_1,
    // so the finish in level11 counts for 1_1 and the next level is 1_2.
    ExitPipe("level1_1", -6.0f);
    // Starts as true so that the check for false at the end proves the finish changed it.
    Context::isOutPipe = true;  // the hero came down a pipe
    Context::pipeString = "level1_1";
    WalkToTheFinish();
    ASSERT_EQ(bonusPanels, 1);
    EXPECT_EQ(DataManager::World(), "1_2");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2");
    EXPECT_FALSE(Context::isOutPipe) << "the next level starts on its start cell";
    EXPECT_EQ(Context::pipeString, "1_2");
}

TEST_F(FinishTest, AFinishWithNoMainLevelAfterItSavesNothing) {
    struct Case {
        const char* mapName;
        const char* exitPipeFrom;  // none when null
    };
    // Three ways to have no next level: a bonus area without an exit pipe, one whose pipe names a
    // map that is no main level, and a map named like a main level, 8_9, that is not one.
    for (const Case c : {Case{"level12", nullptr}, Case{"level12", "level99"}, Case{"level8_9", nullptr}}) {
        World(c.mapName);
        if (c.exitPipeFrom != nullptr) ExitPipe(c.exitPipeFrom, -6.0f);
        // A marker in both the run and the save, so a write to either would show.
        GameData::world = "12";
        DataManager::SetWorld("12");
        engine::ScopedLogCapture log;
        WalkToTheFinish(4.0f);
        // Shows that the hero did arrive, so the unchanged save below comes from the missing level
        // and not from a walk that fell short.
        EXPECT_TRUE(autoMove->isTouchFinish) << c.mapName;
        EXPECT_TRUE(log.Contains("no main level follows it")) << log.Text();
        EXPECT_EQ(bonusPanels, 0) << c.mapName;
        EXPECT_EQ(GameData::world, "12") << c.mapName;
        EXPECT_EQ(DataManager::World(), "12") << c.mapName;
        EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1") << c.mapName;
        EXPECT_EQ(DataManager::NumberWin(), 0) << c.mapName;
        EXPECT_FALSE(DataManager::Store().HasKey("hasPlayGame")) << c.mapName;
    }
}

// Past the last level this build has a file for the finish moves nothing on: the run stays
// on the level it counts for and the end-of-world panel takes over.
TEST_F(FinishTest, AFinishBeforeALevelWithoutAFileEndsTheContentThere) {
    MapAssetManager files;
    // There is no file for 1_3, so 1_2 is the last level with content. Empty JSON is enough,
    // because the map builder in World() stays inactive and builds nothing.
    for (const char* name : {"level1_1", "level1_2", "level11"}) files.AddTextMap(std::string(name) + ".json", "{}");
    // Declared after the file set it refers to, so it is destroyed first.
    const LevelFiles::Using levelFiles(files);
    int endPanels = 0;
    LevelExitHooks::showPanelEndWorld = [&endPanels] { ++endPanels; };
    struct Case {
        const char* mapName;
        const char* exitPipeFrom;  // none when null
        const char* kept;
    };
    // Both rows count for 1_2: the level itself, and a bonus area whose exit pipe leads back to
    // it.
    for (const Case c : {Case{"level1_2", nullptr, "1_2"}, Case{"level11", "level1_2", "1_2"}}) {
        World(c.mapName);
        if (c.exitPipeFrom != nullptr) ExitPipe(c.exitPipeFrom, -6.0f);
        DataManager::SetListWorldUnlock("1_1:1_2");
        const engine::ScopedLogCapture log;
        endPanels = 0;
        // The bonus panel stays shut, so all 300 frames run; the count of exactly one shows the
        // end panel is not opened again while the hero stands in the door.
        WalkToTheFinish();
        EXPECT_EQ(endPanels, 1) << c.mapName;
        EXPECT_EQ(bonusPanels, 0) << c.mapName;
        EXPECT_EQ(GameData::world, c.kept) << c.mapName;
        EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2") << c.mapName;
        EXPECT_FALSE(Context::isOutPipe) << c.mapName;
    }
    // The hook refers to a local of this test, so it is dropped before that local goes.
    LevelExitHooks::showPanelEndWorld = nullptr;
}

TEST_F(FinishTest, EachStepNeedsTheOneBeforeIt) {
    struct Case {
        const char* name;
        bool alreadyAutoMoving;
        std::vector<const char*> touches;
        bool autoMoving, touchedEnd, finished;
    };
    // Touches happen in the order listed. A step taken without the one before it leaves its flag
    // unset, and touching the foot early is not remembered for later.
    const Case cases[] = {
        {"the goal point alone", false, {"FinishPoint"}, false, false, false},
        {"the foot of the pole alone", false, {"EndPole"}, false, false, false},
        {"the foot before the pole", false, {"EndPole", "FinishPoint"}, false, false, false},
        {"the pole, then the goal point", false, {"Pole", "FinishPoint"}, true, false, false},
        {"all three in order", false, {"Pole", "EndPole", "FinishPoint"}, true, true, true},
        {"a hero in a pipe does not grab the pole", true, {"Pole"}, true, false, false},
    };
    for (const Case& c : cases) {
        // Built without the finish, so the hero meets the lone pieces and nothing else with these
        // tags.
        World("level1_1", false);
        hero->isAutoMove = c.alreadyAutoMoving;
        // Read in each row, because a row that finishes moves the save on and the next row must be
        // compared with what it found.
        const std::string savedBefore = DataManager::World();
        float x = 2.0f;
        for (const char* tag : c.touches) {
            engine::GameObject& piece = Piece(tag, x);
            hero->transform().SetPosition({x, 0.3f, -5.0f});
            // Three frames give the physics time to report the contact.
            engine().RunFrames(3);
            // Switched off before the hero is moved 2 units on, so each touch is separate from the
            // next.
            piece.SetActive(false);
            x += 2.0f;
        }
        EXPECT_EQ(hero->isAutoMove, c.autoMoving) << c.name;
        EXPECT_EQ(autoMove->isTouchEnd, c.touchedEnd) << c.name;
        EXPECT_EQ(autoMove->isTouchFinish, c.finished) << c.name;
        EXPECT_EQ(bonusPanels, c.finished ? 1 : 0) << c.name;
        EXPECT_EQ(DataManager::World(), c.finished ? "1_2" : savedBefore) << c.name;
        // isAutoMove is true here whether or not the pole was grabbed, so the unchanged gravity is
        // what tells the two apart.
        if (c.alreadyAutoMoving) {
            EXPECT_FLOAT_EQ(body->gravityScale, 1.0f) << c.name;
        }
    }
}

TEST_F(FinishTest, TheFirstFinishMarksThePlayerAsPastTheStart) {
    const std::string key(PreferenceKeys::hasPlayGame.key);
    World("level1_1");
    ASSERT_FALSE(DataManager::Store().HasKey(key));
    WalkToTheFinish();
    EXPECT_EQ(DataManager::Store().GetInt(key), 1);
    // Whatever it holds later is left alone.
    DataManager::Store().SetInt(key, 0);
    // The stored 0 survives into this new world, so the second finish meets a key that exists but
    // is not 1.
    World("level1_2");
    WalkToTheFinish();
    EXPECT_EQ(bonusPanels, 1);
    // The fallback of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(DataManager::Store().GetInt(key, -1), 0);
}

TEST_F(FinishTest, TheFinishOffersTheInterstitialOnlyWhenToldTo) {
    struct Case {
        int typeShowInter;
        bool adReady;
        int asked, shown;
    };
    // Just type 1 asks whether an ad is ready, and it is shown if the answer is yes. Types 0 and 2
    // do not even ask, though an ad is ready, and the bonus panel opens in every row.
    for (const Case c : {Case{0, true, 0, 0}, Case{1, false, 1, 0}, Case{1, true, 1, 1}, Case{2, true, 0, 0}}) {
        World("level1_1");
        DataManager::SetTypeShowInter(c.typeShowInter);
        int asked = 0;
        int shown = 0;
        LevelExitHooks::checkInterstitial = [&] {
            ++asked;
            return c.adReady;
        };
        LevelExitHooks::showPrimaryInterstitial = [&] { ++shown; };
        WalkToTheFinish();
        EXPECT_EQ(bonusPanels, 1) << c.typeShowInter;
        EXPECT_EQ(asked, c.asked) << c.typeShowInter << " " << c.adReady;
        EXPECT_EQ(shown, c.shown) << c.typeShowInter << " " << c.adReady;
    }
}

TEST_F(FinishTest, TheFlagStandsStillWhileTheGameIsPaused) {
    World("level1_1");
    const float start = Child("Flag").transform().position().y;
    // Started directly, without the hero, so the flag's movement is measured on its own.
    Finish().Active();
    engine().time().SetTimeScale(0.0f);
    engine().RunFrames(20);
    EXPECT_FLOAT_EQ(Child("Flag").transform().position().y, start);
    engine().time().SetTimeScale(1.0f);
    engine().RunFrames(10);
    // Ten frames are 0.2 s, well inside the flag's run, so the distance is exact up to rounding;
    // it also shows that the paused frames are not made up for.
    EXPECT_NEAR(start - Child("Flag").transform().position().y, -FinishTemplate::kTuning.vectorSpeed.y * 10 * kFrame,
                1e-3f);
}

// The real 1-1: off the top of the last staircase and on into the castle.
class FinishOnTheFirstLevelTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        // The bonus hook refers to a local of the test that has already ended, so it goes before
        // the scene is torn down.
        LevelExitHooks::Clear();
        GameSceneTest::TearDown();
    }
};

TEST_F(FinishOnTheFirstLevelTest, RunningOffTheLastStairsEndsAtTheCastleDoor) {
    int bonusPanels = 0;
    LevelExitHooks::showPanelBonus = [&] { ++bonusPanels; };
    // The top step of the staircase: cell (188, 11), its top 11 rows down from 6.5.
    const float stepTop = 6.5f - 11 * LevelFile::kCellSize;
    // Columns are counted from the level's left edge at -10, and half a cell more gives the
    // middle: with cells of 0.56 that is -10 + 105.28 + 0.28 = 95.56.
    const float stepX = -10.0f + 188 * LevelFile::kCellSize + LevelFile::kCellSize * 0.5f;
    // Half the body's height puts the feet on the step, and the extra 0.05 lets the hero drop onto
    // it instead of starting inside it.
    Hero().transform().SetPosition({stepX, stepTop + Body().boxSize.y * 0.5f + 0.05f, -5.0f});
    engine.RunFrames(30);
    ASSERT_TRUE(Body().isColidingBottom) << "on the top step";
    Hero().inputController->SetMoveDirection(1);
    // This scene runs at 60 frames a second, so the limit is eight seconds.
    for (int i = 0; i < 8 * 60 && bonusPanels == 0; ++i) engine.RunFrame();
    ASSERT_EQ(bonusPanels, 1);
    // The finish stands on cell (194, 18); its castle door is 1.96 further right.
    const float poleX = -10.0f + 194 * LevelFile::kCellSize + LevelFile::kCellSize * 0.5f;
    // The pole is at -10 + 108.64 + 0.28 = 98.92, which puts the door at about 100.88.
    EXPECT_NEAR(HeroAt().x, poleX + FinishTemplate::kTuning.castleX, 0.4f);
    // Half the body's height is taken off to compare the feet with the ground top, two cells above
    // -5.26, or -4.14.
    EXPECT_NEAR(HeroAt().y - Body().boxSize.y * 0.5f, -5.26f + 2 * LevelFile::kCellSize, 0.05f) << "on the ground";
    EXPECT_EQ(DataManager::World(), "1_2");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:1_2");
}

}  // namespace
}  // namespace game
