// The hero on the real level 1-1, played with the keyboard: it runs right from its start
// cell, hops over the mushroom walking towards it, jumps the first gap (three cells wide) and
// lands on the far side, and the save point a revive would return to follows it over solid
// ground.
#include <gtest/gtest.h>

#include "game/level/MapLoader.h"
#include "platform/input/Input.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

constexpr float kCell = 0.56f;
// Level 1-1 stands at x = -10; its first gap is columns 30 to 32.
constexpr float kGapLeft = -10.0f + 30 * kCell;
constexpr float kGapRight = -10.0f + 33 * kCell;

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

}  // namespace
}  // namespace game
