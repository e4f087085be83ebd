// Pipes between maps, on the real game scene and the build's compiled levels: the pipe button,
// the slide into an entry pipe, the hand-over to the next scene and the arrival at the exit
// pipe that serves the map left behind; a pipe between two main levels counts as a win.
#include "game/level/LevelFiles.h"
#include "game/level/MapAssetManager.h"
#include "game/level/PipeController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/CharacterPipeController.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeTemplate.h"
#include "game/player/InputController.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Log.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class PipeTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LevelExitHooks::Clear();
        LevelExitHooks::showPanelBonus = [this] { ++bonusPanels; };
        sound = std::make_shared<engine::RecordingAudioDevice>();
        engine::Audio::Of(engine).SetDevice(sound);
    }
    void TearDown() override {
        LevelExitHooks::Clear();
        Context::isOutPipe = false;
        Context::pipeString.clear();
        GameSceneTest::TearDown();
    }

    // The game scene loaded anew for `world`, as after a pipe or a death.
    void Play(const std::string& world) {
        GameData::world = world;
        GameData::lastWorld = world;
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(2);
    }

    MapLoader& Loader() const { return *GamePlayController::instance->mapLoader; }
    CharacterPipeController& Detector() const { return *Hero().characterPipeController; }

    // The pipe of the loaded map with this role and map name.
    PipeController& Pipe(bool isComeIn, const std::string& level) {
        for (PipeController* pipe : PipeController::FindAll(engine.scenes().activeScene())) {
            if (pipe->isComeIn == isComeIn && pipe->level == level) return *pipe;
        }
        ADD_FAILURE() << "no pipe " << level;
        return *PipeController::FindAll(engine.scenes().activeScene()).front();
    }

    // Where the builder puts a hero arriving at an exit pipe.
    Vector3 ArrivalAt(const PipeController& exit) const {
        const Vector3 pipe = exit.transform().position();
        const Vector3 out =
            exit.isHorizontal ? Vector3{exit.width * 0.5f, 0.0f, 0.0f} : Vector3{0.0f, exit.height * 0.5f, 0.0f};
        const engine::Vector2 body = Body().boxSize;
        return {pipe.x + out.x + body.x * 0.5f + MapLoader::kHeroNudgeX, pipe.y + out.y + body.y * 0.5f,
                MapLoader::kHeroDepth};
    }

    // The hero set down on a vertical pipe's top (the bottom of its mouth cell), landed.
    void StandOn(const PipeController& pipe) {
        const Vector3 centre = pipe.transform().position();
        const float top = centre.y + pipe.height * 0.5f - LevelFile::kCellSize;
        Hero().transform().SetPosition({centre.x, top + Body().boxSize.y * 0.5f + 0.05f, -5.0f});
        RunUntilLanded();
    }
    void RunUntilLanded() {
        for (int i = 0; i < 120 && !Body().hasJustGrounded; ++i) engine.RunFrame();
        ASSERT_TRUE(Body().hasJustGrounded);
        engine.RunFrame();
    }
    // Frames until the game scene has been replaced, at most `seconds`.
    bool RunUntilNewScene(float seconds) {
        const GamePlayController* before = GamePlayController::instance;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            engine.RunFrame();
            if (GamePlayController::instance != before && GamePlayController::instance != nullptr) {
                engine.RunFrame();
                return true;
            }
        }
        return false;
    }
    engine::GameObject& PipeButton() {
        engine::GameObject& button = engine.CreateObject("ButtonPipe");
        button.SetActive(false);
        Detector().buttonPipe = &button;
        return button;
    }
    int Played(const std::string& clip) const {
        int count = 0;
        for (const auto& played : sound->played) count += played.clip == clip ? 1 : 0;
        return count;
    }

    int bonusPanels = 0;
    std::shared_ptr<engine::RecordingAudioDevice> sound;
};

TEST_F(PipeTest, ThePipeButtonShowsWhileTheHeroStandsInAnEntryPipe) {
    engine::GameObject& button = PipeButton();
    PipeController& entry = Pipe(true, "level11");
    StandOn(entry);
    EXPECT_EQ(Detector().TouchedPipe(), &entry);
    EXPECT_TRUE(button.activeSelf());
    Hero().inputController->Jump();
    engine.RunFrames(2);
    EXPECT_FALSE(button.activeSelf()) << "a jump hides it";
    RunUntilLanded();
    EXPECT_TRUE(button.activeSelf()) << "until the hero lands again";
    // Off the pipe, on the ground beside it.
    Hero().transform().SetPosition({entry.transform().position().x - 1.5f, HeroAt().y, -5.0f});
    engine.RunFrames(30);
    EXPECT_EQ(Detector().TouchedPipe(), nullptr);
    EXPECT_FALSE(button.activeSelf());
    // An exit pipe leaves the button as it is.
    button.SetActive(true);
    StandOn(Pipe(false, "level11"));
    EXPECT_NE(Detector().TouchedPipe(), nullptr);
    EXPECT_TRUE(button.activeSelf());
    Hero().GoToPipe();
    engine.RunFrames(5);
    EXPECT_EQ(Played("pipe"), 1) << "the sound only";
    EXPECT_FALSE(Hero().isAutoMove);
    EXPECT_FALSE(Context::isOutPipe);
}

TEST_F(PipeTest, AnEntryPipeSlidesTheHeroDownAndTheBonusRoomPutsItAtItsExitPipe) {
    PipeController& entry = Pipe(true, "level11");
    const Vector3 centre = entry.transform().position();
    StandOn(entry);
    Hero().GoToPipe();
    EXPECT_EQ(Played("pipe"), 1);
    EXPECT_TRUE(Hero().isAutoMove);
    EXPECT_TRUE(Hero().isSaving);
    EXPECT_FALSE(Body().isUsingPhysics);
    EXPECT_FLOAT_EQ(Body().gravityScale, 0.0f);
    EXPECT_TRUE(Context::isOutPipe);
    EXPECT_EQ(Context::pipeString, "level11");

    // Halfway through its 1.5 s the hero is 1 unit down from the pipe's centre, behind it.
    engine.RunFrames(45);
    ExpectNear(HeroAt(), {centre.x, centre.y - 1.0f, centre.z + 10.0f}, 0.05f, "halfway");
    EXPECT_EQ(GameData::world, "1_1") << "nothing is handed over before the slide ends";

    ASSERT_TRUE(RunUntilNewScene(1.5f));
    EXPECT_EQ(GameData::world, "11");
    EXPECT_EQ(GameData::lastWorld, "11");
    EXPECT_EQ(DataManager::World(), "11");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1") << "bonus rooms are never listed";
    EXPECT_EQ(DataManager::NumberWin(), 0);
    EXPECT_EQ(bonusPanels, 0);
    EXPECT_TRUE(Context::isOutPipe);
    EXPECT_EQ(Context::pipeString, "level1_1");

    // The new scene: the bonus room, the hero at the pipe that serves arrivals from 1-1.
    EXPECT_EQ(Loader().mapName, "level11");
    EXPECT_TRUE(Loader().isOutPipe);
    EXPECT_TRUE(Detector().isOut);
    EXPECT_EQ(Detector().pipeString, "level1_1");
    EXPECT_FALSE(Hero().isAutoMove);
    ExpectNear(Loader().playerSpawnPos, ArrivalAt(Pipe(false, "level1_1")), 1e-4f, "arrival");
}

TEST_F(PipeTest, TheSidePipeOfTheBonusRoomLeadsBackToItsExitPipeOnTheLevel) {
    Context::isOutPipe = true;
    Context::pipeString = "level1_1";
    Play("11");
    ASSERT_EQ(Loader().mapName, "level11");
    PipeController& side = Pipe(true, "level1_1");
    ASSERT_TRUE(side.isHorizontal);
    const Vector3 centre = side.transform().position();
    // In the mouth: the left cell of the pipe's box, on the floor.
    Hero().transform().SetPosition({centre.x - side.width * 0.5f + 0.28f, HeroAt().y + 2.0f, -5.0f});
    for (int i = 0; i < 120 && !Body().hasJustGrounded; ++i) engine.RunFrame();
    engine.RunFrame();
    ASSERT_EQ(Detector().TouchedPipe(), &side);
    Hero().GoToPipe();
    // Sideways at 0.18 under the centre: halfway after 0.75 s, 1.5 units at the end.
    engine.RunFrames(45);
    ExpectNear(HeroAt(), {centre.x + 0.75f, centre.y - 0.18f, centre.z + 10.0f}, 0.05f, "halfway");
    engine.RunFrames(46);
    ExpectNear(HeroAt(), {centre.x + 1.5f, centre.y - 0.18f, centre.z + 10.0f}, 1e-3f, "the end");

    ASSERT_TRUE(RunUntilNewScene(0.5f));
    EXPECT_EQ(DataManager::World(), "1_1");
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1");
    EXPECT_EQ(Context::pipeString, "level11");
    EXPECT_EQ(Loader().mapName, "level1_1");
    ExpectNear(Loader().playerSpawnPos, ArrivalAt(Pipe(false, "level11")), 1e-4f, "arrival");
}

// A main level 20 cells wide: ground two rows high, a pipe of two cells on it whose box
// adds the mouth cell on top, leading to `destination`, and the start cell.
std::string LevelWithPipeTo(const std::string& destination) {
    std::string data;
    for (int i = 0; i < 20 * 21; ++i) data += (i == 18 * 20 + 3 ? "45" : "0") + std::string(i + 1 < 20 * 21 ? "," : "");
    return R"({"width": 20, "height": 21, "layers": [
        {"name": "Collider", "objects": [
            {"x": 0, "y": 1064, "polygon": [{"x": 0, "y": 0}, {"x": 1120, "y": 0}, {"x": 1120, "y": 112}, {"x": 0, "y": 112}]},
            {"x": 560, "y": 952, "polygon": [{"x": 0, "y": 0}, {"x": 112, "y": 0}, {"x": 112, "y": 112}, {"x": 0, "y": 112}]}]},
        {"name": "Chui ong", "objects": [{"x": 560, "y": 896, "width": 112, "height": 168,
            "properties": [{"name": "Level", "value": "toi_)" +
           destination + R"("}]}]},
        {"name": "Item", "data": [)" +
           data + "]}]}";
}

TEST_F(PipeTest, APipeIntoAnotherMainLevelCountsAsAWinAndOpensTheBonusPanel) {
    // A world the build has no level files for yet, so the test map is the only one of its name.
    ASSERT_TRUE(catalogue.AddTextMap("level8_2.json", LevelWithPipeTo("level8_3")));
    for (const int typeShowInter : {0, 1}) {
        DataManager::SetTypeShowInter(typeShowInter);
        int interstitials = 0;
        LevelExitHooks::showInterstitial = [&] { ++interstitials; };
        bonusPanels = 0;
        Context::isOutPipe = false;
        Play("8_2");
        ASSERT_EQ(Loader().mapName, "level8_2");
        const GamePlayController* scene = GamePlayController::instance;
        StandOn(Pipe(true, "level8_3"));
        Hero().GoToPipe();
        engine.RunFrames(100);
        EXPECT_EQ(GamePlayController::instance, scene) << "the scene stays: the bonus panel leads on";
        EXPECT_EQ(bonusPanels, 1);
        EXPECT_EQ(interstitials, typeShowInter == 1 ? 1 : 0) << typeShowInter;
        EXPECT_EQ(DataManager::World(), "8_3");
        EXPECT_EQ(GameData::lastWorld, "8_3");
        EXPECT_TRUE(Context::isOutPipe);
        EXPECT_EQ(Context::pipeString, "level8_2");
    }
    EXPECT_EQ(DataManager::NumberWin(), 2);
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1:8_3") << "added once";
}

// A pipe into a map this build has no level file for would end in an empty scene.
TEST_F(PipeTest, APipeToAMapWithoutALevelFileKeepsTheHeroOut) {
    ASSERT_TRUE(catalogue.AddTextMap("level8_2.json", LevelWithPipeTo("level8_3")));
    const LevelFiles::Using levelFiles(catalogue);
    Play("8_2");
    PipeController& entry = Pipe(true, "level8_3");
    StandOn(entry);
    engine::ScopedLogCapture log;
    Hero().GoToPipe();
    engine.RunFrames(120);
    EXPECT_TRUE(log.Contains("has no level file")) << log.Text();
    EXPECT_FALSE(Hero().isAutoMove);
    EXPECT_FALSE(entry.isMoveCharacter);
    EXPECT_EQ(bonusPanels, 0);
    EXPECT_EQ(DataManager::ListWorldUnlock(), "1_1");
}

TEST_F(PipeTest, APipeToNoMapOfTheGameKeepsTheHeroOut) {
    PipeController& entry = Pipe(true, "level11");
    entry.level = "nowhere";
    StandOn(entry);
    engine::ScopedLogCapture log;
    Hero().GoToPipe();
    engine.RunFrames(120);
    EXPECT_TRUE(log.Contains("is not a map of the game")) << log.Text();
    EXPECT_FALSE(Hero().isAutoMove);
    EXPECT_FALSE(entry.isMoveCharacter);
    EXPECT_FALSE(Context::isOutPipe);
    EXPECT_EQ(DataManager::World(), "1_1");
}

TEST(PipeTemplate, SetDataGivesThePipeItsRoleSizeAndArrow) {
    struct Case {
        const char* routeCode;
        bool horizontal;
        bool isComeIn;
        const char* level;
        float arrowAngle;
    };
    engine::Engine engine;
    PipeTemplate::Register(engine);
    for (const Case c :
         {Case{"toi_level11", true, true, "level11", 90.0f}, Case{"toi_level11", false, true, "level11", 0.0f},
          Case{"ra_level1_1", true, false, "level1_1", 0.0f}, Case{"", false, false, "", 0.0f}}) {
        engine::GameObject* object = engine.pool().Spawn(std::string(CatalogueTemplates::kPipe), {1.0f, 2.0f, 0.0f});
        ASSERT_NE(object, nullptr);
        LevelPipe data;
        data.size = {1.68f, 1.12f};
        data.routeCode = c.routeCode;
        data.route = PipeRoute::FromCode(c.routeCode);
        data.isHorizontal = c.horizontal;
        data.lastPropertyName = c.horizontal ? "Ngang" : "Level";
        PipeTemplate::SetData(*object, data);
        const PipeController& pipe = *object->GetComponent<PipeController>();
        EXPECT_EQ(pipe.isComeIn, c.isComeIn) << c.routeCode;
        EXPECT_EQ(pipe.level, c.level) << c.routeCode;
        EXPECT_EQ(pipe.isHorizontal, c.horizontal) << c.routeCode;
        EXPECT_EQ(pipe.name, data.lastPropertyName) << c.routeCode;
        EXPECT_FLOAT_EQ(pipe.width, 1.68f);
        EXPECT_FLOAT_EQ(pipe.height, 1.12f);
        const auto* box = object->GetComponent<engine::BoxCollider2D>();
        EXPECT_TRUE(box->isTrigger());
        EXPECT_FLOAT_EQ(box->size().x, 1.68f);
        EXPECT_FLOAT_EQ(box->size().y, 1.12f);
        EXPECT_EQ(pipe.arrow->gameObject().activeSelf(), c.isComeIn) << c.routeCode;
        if (c.isComeIn) {
            EXPECT_FLOAT_EQ(pipe.arrow->localEulerAngles().z, c.arrowAngle) << c.routeCode;
            EXPECT_GT(pipe.arrow->position().y, 2.0f + 1.12f * 0.5f) << "over the pipe";
        }
    }
}

}  // namespace
}  // namespace game
