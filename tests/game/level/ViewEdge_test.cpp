// The view's left edge and the map's left edge are walls for the hero: holding left from the
// start of every main level of the build, or running on and then walking back, keeps the
// hero alive and inside the view, while the view still never scrolls back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/GameData.h"
#include "game/level/MapLoader.h"
#include "platform/render/Camera.h"
#include "tests/game/gameplay/GameSceneFixture.h"
#include "tests/game/gameplay/SketchSceneFixture.h"

namespace game {
namespace {

float ViewLeft() {
    const engine::GameObject& camera = *GamePlayController::instance->mapLoader->cameraController;
    return camera.transform().position().x - camera.GetComponent<engine::Camera>()->HalfWidth();
}

// Checked every frame: alive, no life lost, the view never back, the hero inside it.
class EdgeWatch {
public:
    EdgeWatch(const CharacterController& hero, float heroHalfWidth)
        : hero_(hero), halfWidth_(heroHalfWidth), lives_(GameData::life), highestViewLeft_(ViewLeft()) {}

    testing::AssertionResult Check(int frame) {
        const float heroLeft = hero_.transform().position().x - halfWidth_;
        if (hero_.isDie || GameData::life != lives_) return testing::AssertionFailure() << "died at frame " << frame;
        if (ViewLeft() < highestViewLeft_ - 1e-4f) {
            return testing::AssertionFailure() << "the view scrolled back at frame " << frame;
        }
        highestViewLeft_ = ViewLeft();
        if (heroLeft < ViewLeft() - 0.02f) {
            return testing::AssertionFailure() << "the hero left the view at frame " << frame << ": its left side at "
                                               << heroLeft << ", the view's edge at " << ViewLeft();
        }
        if (heroLeft < MapLoader::kMapLeft - 0.02f) return testing::AssertionFailure() << "left the map at " << frame;
        return testing::AssertionSuccess();
    }

private:
    const CharacterController& hero_;
    float halfWidth_;
    int lives_;
    float highestViewLeft_;
};

class HoldingLeftAtTheStart : public testing_support::GameSceneTest {};

TEST_F(HoldingLeftAtTheStart, KeepsTheHeroAliveAtTheMapsEdgeOnEveryMainLevel) {
    for (const char* world : {"1_1", "1_2", "1_3", "1_4"}) {
        SCOPED_TRACE(world);
        GameData::world = world;
        GameData::lastWorld = world;
        engine.scenes().LoadScene(GamePlayController::kGameScene);
        engine.RunFrames(2);
        ASSERT_TRUE(GamePlayController::instance->mapLoader->built());
        EdgeWatch watch(Hero(), Body().boxSize.x * 0.5f);
        Frame([](engine::Input& input) { input.KeyDown(engine::Key::A); });
        for (int frame = 0; frame < 150; ++frame) {  // 2.5 s
            Frame();
            ASSERT_TRUE(watch.Check(frame));
        }
        Frame([](engine::Input& input) { input.KeyUp(engine::Key::A); });
        EXPECT_NEAR(HeroAt().x - Body().boxSize.x * 0.5f, MapLoader::kMapLeft, 0.1f) << "against the map's edge";
    }
}

// A long flat run without enemies: far enough right for the view to follow, then all the
// way back.
constexpr const char* kLongFloor = R"(
[level]
name = level1_1
[map]
..................................................
..................................................
..................................................
##################################################
[items]
..................................................
..................................................
.S................................................
..................................................
)";

class WalkingBack : public testing_support::SketchSceneTest {};

TEST_F(WalkingBack, AfterARunStopsTheHeroAtTheViewsLeftEdge) {
    ASSERT_TRUE(Play(kLongFloor, "long_floor.txt", "1_1"));
    EdgeWatch watch(Hero(), Body().boxSize.x * 0.5f);
    int frame = 0;
    for (; frame < 150; ++frame) {
        Step(false, true, false);
        ASSERT_TRUE(watch.Check(frame));
    }
    const float viewLeftAfterRun = ViewLeft();
    ASSERT_GT(viewLeftAfterRun, MapLoader::kMapLeft + 3.0f) << "the run should have scrolled the view";
    for (int i = 0; i < 300; ++i, ++frame) {
        Step(true, false, i % 40 == 0);  // with a hop now and then: a jump does not get past it either
        ASSERT_TRUE(watch.Check(frame));
    }
    EXPECT_GE(ViewLeft(), viewLeftAfterRun) << "the view did not scroll back";
    EXPECT_NEAR(HeroX() - Body().boxSize.x * 0.5f, ViewLeft(), 0.1f) << "against the view's edge";
}

}  // namespace
}  // namespace game
