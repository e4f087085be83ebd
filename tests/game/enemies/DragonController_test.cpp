// The dragon: a drop cycle of `fireRate` seconds with the ball held up for its last second;
// a race when the hero gets more than `distanceMoveFast` past it, facing right, until it is 2
// ahead; and a death that falls from rest, harmless, until it leaves the map.
#include "game/enemies/DragonController.h"

#include <gtest/gtest.h>

#include "game/enemies/EnemyHealth.h"
#include "game/enemies/HazardAnimations.h"
#include "game/enemies/SpikeBall.h"
#include "platform/animation/Animator.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class DragonControllerTest : public testing_support::HazardStage {
protected:
    // A dragon high over the floor, asleep, with the hero standing below and behind it.
    DragonController& Dragon(float x, float heroX) {
        Floor();
        Hero({heroX, kFloorTop, 0});
        engine::GameObject& object = Spawn(CatalogueTemplates::PathOf("dragon"), {x, 3.0f, 0});
        return *object.GetComponent<DragonController>();
    }
    void Wake(const DragonController& dragon) { Zone(dragon.transform().position(), {4, 4}); }
    std::size_t BallsOut() { return Active(std::string(HazardTemplates::kSpikeBall)).size(); }
};

TEST_F(DragonControllerTest, HoldsTheBallForTheLastSecondAndDropsItEveryFireRateSeconds) {
    DragonController& dragon = Dragon(0.0f, -1.0f);
    dragon.fireRate = 3.0f;
    RunSeconds(1.0f);
    EXPECT_FALSE(dragon.isActive) << "asleep until the zone reaches it";
    Wake(dragon);
    engine::GameObject& held = dragon.spikeBallPos->gameObject();
    // Seconds after waking at which the ball was first shown, and at which it was dropped.
    std::vector<float> shown;
    std::vector<float> dropped;
    float awake = -1.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const bool wasHeld = held.activeSelf();
        const int drops = dragon.animator->TriggerCount("Drop");
        engine.RunFrame();
        if (awake < 0.0f && dragon.isActive) awake = 0.0f;
        if (awake < 0.0f) continue;
        awake += kFrame;
        if (!wasHeld && held.activeSelf()) shown.push_back(awake);
        if (dragon.animator->TriggerCount("Drop") > drops) {
            dropped.push_back(awake);
            EXPECT_FALSE(held.activeSelf());
            const auto balls = Active(std::string(HazardTemplates::kSpikeBall));
            ASSERT_EQ(balls.size(), 1u) << "the last one has hatched already";
            const Vector3 ball = balls.front()->transform().position();
            const Vector3 claws = dragon.spikeBallPos->position();
            EXPECT_EQ(ball.x, claws.x) << "from the claws";
            EXPECT_NEAR(ball.y, claws.y, 0.02f) << "from the claws, one frame of its fall at most";
        }
    }
    ASSERT_EQ(dropped.size(), 3u);
    ASSERT_EQ(shown.size(), 4u) << "the fourth ball is held up now";
    EXPECT_EQ(dragon.animator->TriggerCount("Hold"), 4);
    const float slack = 2.5f * kFrame;
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dropped[i], 3.0f * static_cast<float>(i + 1), (static_cast<float>(i) + 1.0f) * slack);
        EXPECT_NEAR(dropped[i] - shown[i], 1.0f, slack) << "held for the last second";
    }
    EXPECT_EQ(Active(HazardTemplates::kSpikeBallTuning.enemyTemplate).size(), 3u) << "each ball hatched";
}

TEST_F(DragonControllerTest, RacesFacingRightWhenTheHeroGetsPastItUntilItIsTwoAhead) {
    DragonController& dragon = Dragon(0.0f, -1.0f);
    dragon.direction = -1;  // patrolling left
    Wake(dragon);
    engine.RunFrame();
    EXPECT_EQ(dragon.transform().localScale(), dragon.scaleLeft);
    const float heroX = dragon.transform().position().x + dragon.distanceMoveFast + 0.5f;
    hero->transform().SetPosition({heroX, hero->transform().position().y, 0});
    engine.RunFrame();
    ASSERT_TRUE(dragon.isMoveFast);
    EXPECT_EQ(dragon.transform().localScale(), dragon.scaleRight);
    for (int frame = 0; frame < 200 && dragon.isMoveFast; ++frame) {
        EXPECT_EQ(dragon.transform().localScale(), dragon.scaleRight);
        engine.RunFrame();
    }
    ASSERT_FALSE(dragon.isMoveFast);
    // It stops in the first frame it finds itself 2 ahead, so it is at most one frame's race beyond.
    const float lead = dragon.transform().position().x - hero->transform().position().x;
    EXPECT_GE(lead, DragonController::kRaceLead);
    EXPECT_LT(lead, DragonController::kRaceLead + dragon.speedMoveFast.x * kFrame);
    EXPECT_EQ(dragon.transform().localScale(), dragon.direction == 1 ? dragon.scaleRight : dragon.scaleLeft)
        << "faces its patrol direction again";
}

TEST_F(DragonControllerTest, ADeadDragonFallsFromRestHarmlesslyAndLeavesTheMap) {
    DragonController& dragon = Dragon(0.0f, 0.0f);
    Wake(dragon);
    RunSeconds(3.5f);  // holding a ball up
    ASSERT_TRUE(dragon.isSpawnMonster);
    dragon.healthController->TakeDamage(BossTemplates::kDragon.numberHealth, nullptr);
    EXPECT_TRUE(dragon.isDie);
    EXPECT_FALSE(dragon.spikeBallPos->gameObject().activeSelf());
    EXPECT_EQ(dragon.animator->TriggerCount("Die"), 1);
    const float y0 = dragon.transform().position().y;
    const float x0 = dragon.transform().position().x;
    RunSeconds(0.5f);
    // From rest under -10: about 1.25 units in half a second (frame by frame a little more).
    EXPECT_NEAR(y0 - dragon.transform().position().y, 0.5f * 10.0f * 0.25f, 0.1f);
    EXPECT_EQ(dragon.transform().position().x, x0);
    EXPECT_FALSE(dragon.transform().Find(HazardAnimations::kDragonContact)->gameObject().activeSelf())
        << "the falling dragon hurts no one";
    // Hit again while falling: the fall starts again from rest.
    dragon.healthController->TakeDamage(1, nullptr);
    EXPECT_EQ(dragon.vectorDie.y, 0.0f);
    for (int frame = 0; frame < 500 && dragon.gameObject().activeSelf(); ++frame) engine.RunFrame();
    EXPECT_FALSE(dragon.gameObject().activeSelf());
    EXPECT_LT(dragon.transform().position().y, DragonController::kFallOutY);
}

}  // namespace
}  // namespace game
