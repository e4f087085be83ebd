// The bouncing ball (weapon 0): it bounces back off walls and hops at every landing, and
// neither rolling on the ground nor bouncing off a wall counts as a contact that ends it.
#include "game/player/PlayerBullet.h"

#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/player/PlayerBulletTuning.h"

namespace game {
namespace {

using engine::Vector3;

class PlayerBulletTest : public testing_support::BulletTest {};

TEST_F(PlayerBulletTest, TheBallBouncesOffAWallAndHopsAtEachLandingUntilItsLifeEnds) {
    Ground({0, -0.5f, 0}, {40, 1});  // floor surface at y = 0
    Ground({2.5f, 1, 0}, {1, 2});    // a wall whose face is at x = 2
    BasePlayerBullet& bullet = Fire(0, {0, 0.6f, 0}, 1);
    auto* body = bullet.gameObject().GetComponent<BaseObjectController>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(bullet.baseObjectController, body);
    EXPECT_EQ(body->vectorSpeed.x, tuning::kFireball.rollSpeed) << "flies right at the body's pace";
    EXPECT_EQ(bullet.transform().localScale(), (Vector3{1, 1, 1}));

    int landings = 0;
    int hops = 0;  // landings that were answered by a jump in the same frame
    EventSubscription counter = body->OnCollidingBottom.Subscribe([&] { ++landings; });
    float maxX = 0.0f;
    float lowestAfterFirstHop = 100.0f;
    float timeAtWall = -1.0f;
    float elapsed = 0.0f;
    while (!InPool(bullet) && elapsed < 10.0f) {
        const int landingsBefore = landings;
        engine.RunFrame();
        elapsed += kFrame;
        if (landings > landingsBefore && body->vectorSpeed.y == tuning::kFireball.hopSpeed) ++hops;
        if (InPool(bullet)) break;
        const Vector3 position = bullet.transform().position();
        maxX = std::max(maxX, position.x);
        if (timeAtWall < 0 && body->direction == -1) timeAtWall = elapsed;
        if (hops > 0) lowestAfterFirstHop = std::min(lowestAfterFirstHop, position.y);
    }
    EXPECT_NEAR(elapsed, static_cast<float>(tuning::kFireball.timeLife), 2 * kFrame)
        << "no contact with the floor or the wall ended it early";
    EXPECT_GT(timeAtWall, 0.0f) << "it met the wall and turned";
    EXPECT_LE(maxX + tuning::kFireball.size * 0.5f, 2.0f) << "it never entered the wall";
    // It turns once the wall is within the next frame's roll, beyond the body's skin.
    EXPECT_GE(maxX + tuning::kFireball.size * 0.5f, 2.0f - 0.01f - tuning::kFireball.rollSpeed * kFrame - 1e-3f);
    EXPECT_LT(bullet.transform().position().x, 0.0f) << "it came back past where it was fired";
    EXPECT_EQ(bullet.transform().localScale(), (Vector3{-1, 1, 1})) << "turned round at the wall";
    EXPECT_GE(landings, 8);
    EXPECT_EQ(hops, landings) << "every landing is answered by a hop";
    EXPECT_GT(lowestAfterFirstHop - tuning::kFireball.size * 0.5f, 0.0f) << "it stays on top of the floor";
    EXPECT_EQ(ActiveEffects(PlayerBulletTemplates::kEffectFire).size(), 1u) << "burnt out with its burst";
}

TEST_F(PlayerBulletTest, ABallUnderALowCeilingKeepsHoppingUntilItsLifeEnds) {
    Ground({0, -0.5f, 0}, {40, 1});  // floor surface at y = 0
    Ground({0, 1.1f, 0}, {40, 1});   // ceiling at y = 0.6, below the heavy ball's hop of 0.7
    BasePlayerBullet& bullet = Fire(3, {-6, 0.25f, 0}, 1);
    auto* body = bullet.gameObject().GetComponent<BaseObjectController>();
    int ceilingBumps = 0;
    float lived = 0.0f;
    while (!InPool(bullet) && lived < 10.0f) {
        engine.RunFrame();
        lived += kFrame;
        if (body->isColidingAbove) ++ceilingBumps;
    }
    EXPECT_GE(ceilingBumps, 3);
    EXPECT_NEAR(lived, static_cast<float>(tuning::kHeavyBall.timeLife), 2 * kFrame)
        << "bumping the ceiling and landing again are no contacts that end it";
}

TEST_F(PlayerBulletTest, APooledBallStartsAfreshInTheOtherDirection) {
    Ground({0, -0.5f, 0}, {40, 1});
    BasePlayerBullet& first = Fire(0, {0, 0.6f, 0}, 1);
    RunSeconds(1.0f);
    first.DestroyBullet(true);
    BasePlayerBullet& second = Fire(0, {0, 2, 0}, -1);
    ASSERT_EQ(&second, &first);
    auto* body = second.gameObject().GetComponent<BaseObjectController>();
    EXPECT_EQ(body->vectorSpeed, (Vector3{-tuning::kFireball.rollSpeed, 0, 0}));
    EXPECT_EQ(body->direction, -1);
    EXPECT_TRUE(body->isUsingPhysics);
    RunSeconds(0.5f);
    EXPECT_LT(second.transform().position().x, -3.0f);
    EXPECT_FALSE(InPool(second));
}

}  // namespace
}  // namespace game
