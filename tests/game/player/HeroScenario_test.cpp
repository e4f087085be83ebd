// The hero on the real level 1-1, played with the keyboard: it waits on its start cell for the
// mushroom walking towards it to come out from under the first row of boxes, runs right and
// hops over it, jumps the first gap (three cells wide) and lands on the far side, and the save
// point a revive would return to follows it over solid ground.
#include <gtest/gtest.h>

#include <cmath>

#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/data/DataManager.h"
#include "game/level/MapLoader.h"
#include "platform/input/Input.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

constexpr float kCell = 0.56f;
// Level 1-1 stands at x = -10; its first gap is columns 30 to 32.
constexpr float kGapLeft = -10.0f + 30 * kCell;
constexpr float kGapRight = -10.0f + 33 * kCell;
// Its first row of boxes, three cells over the ground, starts at column 14: a hop under them
// would knock the hero's head and drop it onto the mushroom.
constexpr float kBoxesLeft = -10.0f + 14 * kCell;

class HeroScenarioTest : public testing_support::GameSceneTest {
protected:
    // The first enemy of the level: a mushroom between the start and the first gap.
    engine::GameObject& FirstEnemy() const {
        for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
            if (placement.kind == MapPlacement::Kind::Enemy && placement.instance) return *placement.instance.Get();
        }
        ADD_FAILURE() << "level 1-1 has no enemy";
        return *GamePlayController::instance->mapLoader->player;
    }
};

TEST_F(HeroScenarioTest, RunsRightJumpsTheFirstGapAndLandsWithItsSavePointFollowing) {
    engine.RunFrames(10);
    const float groundY = HeroAt().y;
    const engine::GameObject& mushroom = FirstEnemy();
    for (int frame = 0; frame < 600 && mushroom.transform().position().x > kBoxesLeft - 1.0f; ++frame) Frame();
    ASSERT_LT(mushroom.transform().position().x, kBoxesLeft - 1.0f) << "the mushroom comes out from under the boxes";
    ASSERT_FALSE(Hero().isDie);
    bool hopped = false;
    Frame([](engine::Input& in) { in.KeyDown(engine::Key::D); });
    float lastSaveX = Body().savePosition.x;
    int saveMoves = 0;
    bool jumped = false;
    bool landed = false;
    for (int frame = 0; frame < 600 && !landed; ++frame) {
        const float front = HeroAt().x + Body().boxSize.x * 0.5f;
        // Up when it is 2.5 units ahead: the hero is over its head before they meet and
        // comes down well behind it.
        if (!hopped && mushroom.transform().position().x - HeroAt().x <= 2.5f) {
            Frame([](engine::Input& in) { in.KeyDown(engine::Key::Space); });
            Frame([](engine::Input& in) { in.KeyUp(engine::Key::Space); });  // free for the gap
            hopped = true;
            continue;
        }
        if (hopped && Body().isColidingBottom && HeroAt().x < mushroom.transform().position().x) {
            FAIL() << "landed before passing the mushroom";
        }
        if (!jumped && front >= kGapLeft - 0.1f) {
            Frame([](engine::Input& in) { in.KeyDown(engine::Key::Space); });
            jumped = true;
            continue;
        }
        Frame();
        if (Body().savePosition.x > lastSaveX) {
            ++saveMoves;
            lastSaveX = Body().savePosition.x;
        }
        ASSERT_FALSE(Hero().isDie);
        ASSERT_GT(HeroAt().y, groundY - 0.01f) << "dropped into the gap at x " << HeroAt().x;
        landed = jumped && Body().isColidingBottom && HeroAt().x - Body().boxSize.x * 0.5f > kGapRight;
    }
    ASSERT_TRUE(jumped);
    ASSERT_TRUE(landed);
    EXPECT_NEAR(HeroAt().y, groundY, 1e-3f);
    EXPECT_GT(saveMoves, 10) << "the save point follows the running hero";
    // On the far side the save point is where the hero stood at the start of this frame's
    // step, half a unit up.
    EXPECT_NEAR(Body().savePosition.x, HeroAt().x, Body().speed / 60.0f + 1e-3f);
    EXPECT_NEAR(Body().savePosition.y, HeroAt().y + 0.5f, 1e-3f);
    EXPECT_GT(Body().savePosition.x, kGapRight);
    EXPECT_EQ(GameData::life, 5);
}

// Level 1-3, where the lifts are met.
class LiftScenarioTest : public HeroScenarioTest {
protected:
    void BeforeScene() override { DataManager::SetWorld("1_3"); }
};

// The lift in the second lift gap of 1-3 (columns 106 to 112, the lift on column 109): the hero
// waits at the edge for it to come down, jumps on, rides it up within the body's skin of its
// top, jumps off to the right at the top and lands on the far side, and the save point follows
// it there.
TEST_F(LiftScenarioTest, RidesTheLiftOverAGapAndJumpsOffToTheFarSide) {
    constexpr float kLiftGapLeft = -10.0f + 106 * kCell;
    constexpr float kLiftGapRight = -10.0f + 113 * kCell;
    engine::GameObject* lift = nullptr;
    for (const MapPlacement& placement : GamePlayController::instance->mapLoader->placements()) {
        if (placement.templateName == "templateVerticalPlatform" && placement.column == 109) lift = placement.instance.Get();
    }
    ASSERT_NE(lift, nullptr) << "level 1-3 has its lift on column 109";
    const float liftBottom = lift->transform().position().y;
    auto liftTop = [&] { return lift->transform().position().y + 0.28f; };  // box offset + half height
    auto feet = [&] { return HeroAt().y + Body().boxPos.y - Body().boxSize.y * 0.5f; };

    // Start a little before the gap, as if the hero had run there.
    Hero().transform().SetPosition({kLiftGapLeft - 2.0f, HeroAt().y, 0});
    engine.RunFrames(20);
    const float groundY = HeroAt().y;
    Frame([](engine::Input& in) { in.KeyDown(engine::Key::D); });
    for (int frame = 0; frame < 300 && HeroAt().x + Body().boxSize.x * 0.5f < kLiftGapLeft - 0.05f; ++frame) Frame();
    Frame([](engine::Input& in) { in.KeyUp(engine::Key::D); });

    // Wait for the lift to arrive at the bottom, then jump and drop onto its middle.
    auto& path = *lift->GetComponent<ObjectMoveOnPath>();
    bool wasAway = false;
    for (int frame = 0; frame < 900; ++frame) {
        const bool down = std::fabs(lift->transform().position().y - liftBottom) < 1e-3f;
        if (wasAway && down) break;
        wasAway = wasAway || !down;
        Frame();
    }
    ASSERT_TRUE(path.isActive);
    ASSERT_NEAR(lift->transform().position().y, liftBottom, 1e-3f);
    Frame([](engine::Input& in) {
        in.KeyDown(engine::Key::D);
        in.KeyDown(engine::Key::Space);
    });
    for (int frame = 0; frame < 120 && HeroAt().x < lift->transform().position().x - 0.1f; ++frame) Frame();
    Frame([](engine::Input& in) {
        in.KeyUp(engine::Key::D);
        in.KeyUp(engine::Key::Space);
    });
    for (int frame = 0; frame < 120 && Body().movingPlatform == nullptr; ++frame) Frame();
    ASSERT_EQ(Body().movingPlatform, &path) << "landed on the lift";

    // Ride to the top: the feet stay on the deck all the way.
    int ridden = 0;
    for (int frame = 0; frame < 400 && lift->transform().position().y < liftBottom + 3.0f - 1e-3f; ++frame) {
        Frame();
        ASSERT_NEAR(feet(), liftTop(), 0.011f) << "frame " << frame << " of the ride";
        ++ridden;
    }
    EXPECT_GT(ridden, 60);
    EXPECT_NEAR(HeroAt().y, groundY + 3.0f + kCell, 0.02f) << "three units above the deck's start";

    // Off to the right and down onto the far side.
    Frame([](engine::Input& in) {
        in.KeyDown(engine::Key::D);
        in.KeyDown(engine::Key::Space);
    });
    EXPECT_GT(Body().vectorSpeed.y, 0.0f) << "jumped off the deck";
    bool landed = false;
    for (int frame = 0; frame < 240 && !landed; ++frame) {
        Frame();
        ASSERT_FALSE(Hero().isDie);
        landed = Body().isColidingBottom && Body().movingPlatform == nullptr &&
                 HeroAt().x - Body().boxSize.x * 0.5f > kLiftGapRight;
    }
    ASSERT_TRUE(landed);
    EXPECT_NEAR(HeroAt().y, groundY, 1e-3f);
    EXPECT_EQ(Hero().transform().parent(), nullptr);
    Frame();
    EXPECT_GT(Body().savePosition.x, kLiftGapRight) << "the save point follows onto the far side";
    EXPECT_NEAR(Body().savePosition.y, groundY + 0.5f, 1e-3f);
}

}  // namespace
}  // namespace game
