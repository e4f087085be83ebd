// The spike ball falls straight down and at its first touch of the ground hatches its enemy
// half a unit above where it touched, with the next enemy depth, walking towards the hero
// (left when level with it), leaving its puff and going back to the pool. The dragon's balls
// hatch spiked tortoises where they land; a ball over a pit goes back to the pool once it is
// out of the map.
#include "game/enemies/SpikeBall.h"

#include <gtest/gtest.h>

#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/BaseEnemyMove.h"
#include "game/enemies/DragonController.h"
#include "platform/animation/Animator.h"
#include "game/level/MapLoader.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

// Each test stages a scene, spawns a ball or the dragon that drops one, and steps whole frames
// under a cap until the ball has gone inactive or an enemy has appeared. Only then does it check
// the result. The caps make a ball that never finishes fail an assertion instead of hanging the
// run. The ball's final position is read after it has been deactivated, so the checks rely on the
// pooled object keeping the place where it stopped.
class SpikeBallTest : public testing_support::HazardStage {};

TEST_F(SpikeBallTest, HatchesItsEnemyAboveWhereItLandsWalkingTowardsTheHero) {
    struct Case {
        const char* name;
        float heroX;
        int direction;
    };
    const Case cases[] = {
        {"hero to the right", 4.0f, 1},
        {"hero to the left", -4.0f, -1},
        {"hero level with it", 0.0f, -1},
    };
    // The floor and the zone are shared by the three cases, while the hero, the ball and the enemy
    // are made anew in each pass.
    Floor();
    Zone({0, 2, 0}, {30, 10});
    const std::string enemyPath = HazardTemplates::kSpikeBallTuning.enemyTemplate;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController& player = Hero({c.heroX, 2.0f, 0});  // held up above the ball's fall
        player.baseObjectController->gravityScale = 0.0f;
        // Read before the ball is spawned, because hatching advances the index that the later
        // check compares with this value.
        const int depthBefore = gameplay->indexEnemy;
        auto& ball = *Spawn(std::string(HazardTemplates::kSpikeBall), {0, 1.2f, 0.5f}).GetComponent<SpikeBall>();
        Vector3 last = ball.transform().position();
        for (int frame = 0; frame < 200 && ball.gameObject().activeSelf(); ++frame) {
            // Taken before the frame runs, so after the loop it holds the position from before the
            // ball's final frame. The hatch point may be level with it or lower, but not higher.
            last = ball.transform().position();
            engine.RunFrame();
        }
        ASSERT_FALSE(ball.gameObject().activeSelf()) << "back in the pool";
        const Vector3 hatchedAt = ball.transform().position();
        EXPECT_EQ(hatchedAt.x, 0.0f) << "it fell straight down";
        // The position is the ball's centre, so half the box side is taken off to get its
        // underside, which may be at most 0.05 above the floor.
        EXPECT_LE(hatchedAt.y - HazardTemplates::kSpikeBallTuning.boxSide * 0.5f, kFloorTop + 0.05f);
        EXPECT_LE(hatchedAt.y, last.y);

        std::vector<engine::GameObject*> enemies = Active(enemyPath);
        ASSERT_EQ(enemies.size(), 1u);
        engine::GameObject& enemy = *enemies.front();
        EXPECT_FALSE(engine.pool().IsPooled(enemy)) << "a plain copy";
        EXPECT_EQ(enemy.transform().parent(), nullptr);
        EXPECT_EQ(gameplay->indexEnemy, depthBefore + 1);
        // Uses the index as it stands after hatching. The depth is added to the ball's own z of
        // 0.5 and does not replace it.
        const Vector3 expected =
            hatchedAt + Vector3{0, SpikeBall::kHatchHeight, MapLoader::EnemyDepth(gameplay->indexEnemy)};
        EXPECT_LT((enemy.transform().position() - expected).Magnitude(), 1e-4f)
            << "0.5 above, at the next enemy's depth";
        EXPECT_EQ(Active(std::string(HazardTemplates::kPuff)).size(), 1u);

        RunSeconds(0.5f);  // woken by the zone, walking
        EXPECT_TRUE(enemy.GetComponent<BaseEnemyController>()->isActive);
        EXPECT_EQ(enemy.GetComponent<BaseEnemyMove>()->startDirection, c.direction);
        EXPECT_EQ(enemy.GetComponent<BaseObjectController>()->direction, c.direction);

        // The next pass again expects exactly one active enemy, so this one has to go. The frame
        // at the end runs before the next hero and ball are created.
        enemy.Destroy();
        player.gameObject().SetActive(false);
        gameplay->gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(SpikeBallTest, TheDragonsBallHatchesASpikedTortoiseStandingWhereTheBallLanded) {
    Floor();
    Hero({-8.0f, kFloorTop, 0});
    engine::GameObject& dragonObject = Spawn(CatalogueTemplates::PathOf("dragon"), {0, 3.0f, 0});
    auto& dragon = *dragonObject.GetComponent<DragonController>();
    Zone({0, 2, 0}, {30, 10});  // as wide as a view: it wakes the dragon and what hatches
    const std::string spiked = CatalogueTemplates::PathOf("tortoisePoison");
    float dropX = 0.0f;
    for (int frame = 0; frame < 400 && Active(spiked).empty(); ++frame) {
        // The count is compared across a single frame, so the claws' x is sampled in the frame of
        // the drop, before the dragon can move on. A later drop would overwrite dropX, but the
        // loop ends as soon as a tortoise is active.
        const int drops = dragon.animator->TriggerCount("Drop");
        engine.RunFrame();
        if (dragon.animator->TriggerCount("Drop") > drops) dropX = dragon.spikeBallPos->position().x;
    }
    const std::vector<engine::GameObject*> hatched = Active(spiked);
    ASSERT_EQ(hatched.size(), 1u) << "one spiked tortoise from the first drop";
    EXPECT_EQ(hatched.front()->transform().position().x, dropX) << "under the claws, where the ball fell";
    RunSeconds(0.5f);
    // Half the box height below the centre gives the feet.
    const float feet = hatched.front()->transform().position().y -
                       EnemyTemplates::kTortoisePoison.boxSize.y * 0.5f;
    EXPECT_NEAR(feet, kFloorTop, 0.05f) << "standing on the ground it hatched over";
    EXPECT_LT(hatched.front()->transform().position().x, dropX) << "walking towards the hero";
}

TEST_F(SpikeBallTest, ABallOverAPitGoesBackToThePoolOnceOutOfTheMapAndComesBackAtRest) {
    // This test lays no floor, so the hero needs its gravity switched off to stay up.
    Hero({-8.0f, 2.0f, 0}).baseObjectController->gravityScale = 0.0f;
    const std::string ballPath(HazardTemplates::kSpikeBall);
    auto& ball = *Spawn(ballPath, {0, 1.0f, 0}).GetComponent<SpikeBall>();
    // Declared outside the loop because the count is checked afterwards: more than 30 frames shows
    // that the ball was not returned straight after spawning.
    int frames = 0;
    for (; frames < 300 && ball.gameObject().activeSelf(); ++frames) engine.RunFrame();
    ASSERT_FALSE(ball.gameObject().activeSelf()) << "back in the pool, not falling for ever";
    EXPECT_EQ(engine.pool().IdleCount(ballPath), 1) << "kept for the next drop";
    EXPECT_LT(ball.transform().position().y, SpikeBall::kFallOutY);
    EXPECT_GT(frames, 30) << "only once it has fallen out";
    EXPECT_TRUE(Active(HazardTemplates::kSpikeBallTuning.enemyTemplate).empty()) << "nothing hatched";
    EXPECT_TRUE(Active(std::string(HazardTemplates::kPuff)).empty());

    auto& again = *Spawn(ballPath, {0, 1.0f, 0}).GetComponent<SpikeBall>();
    EXPECT_EQ(&again, &ball) << "the same ball from the pool";
    engine.RunFrame();
    // Starting from 1.0, the first frame must take off less than 0.05. Speed kept from the
    // previous fall would show up here as a longer drop.
    EXPECT_GT(again.transform().position().y, 0.95f) << "it starts its fall from rest again";
}

}  // namespace
}  // namespace game
