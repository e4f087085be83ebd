// The damaging trigger hurts an enemy once per continuous contact, for 10 points, and
// again after the contact ends and begins again.
#include "game/player/GiveDamageToEnemy.h"

#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "game/player/PlayerBulletFire.h"

namespace game {
namespace {

using engine::Vector3;

class GiveDamageToEnemyTest : public testing_support::BulletTest {
protected:
    GiveDamageToEnemy& Blade(Vector3 centre) {
        engine::GameObject& object = Box("blade", centre, {0.3f, 0.3f}, GameLayers::kPlayerBullet, true);
        return object.AddComponent<GiveDamageToEnemy>();
    }
};

TEST_F(GiveDamageToEnemyTest, HurtsOncePerContactAndAgainAfterTheContactBeginsAgain) {
    EnemyHealth& enemy = Enemy({0, 0, 0}, 100);
    GiveDamageToEnemy& blade = Blade({0.1f, 0, 0});
    engine.RunFrames(10);
    EXPECT_EQ(enemy.currentHealth, 90) << "resting on the enemy hurts it once";
    EXPECT_EQ(blade.objectTakeDamage, enemy.gameObject().handle());

    blade.transform().SetPosition({3, 0, 0});
    engine.RunFrames(2);
    EXPECT_FALSE(blade.objectTakeDamage) << "the contact ended";
    blade.transform().SetPosition({0.1f, 0, 0});
    engine.RunFrames(10);
    EXPECT_EQ(enemy.currentHealth, 80);
}

TEST_F(GiveDamageToEnemyTest, OnlyEnemiesWithHitPointsAreHurtAndTheSourceIsTheBlade) {
    Box("coin", {0, 0, 0}, {0.5f, 0.5f}, GameLayers::kItem, true);
    engine::GameObject& stranger = Box("no hit points", {0, 0, 0}, {0.5f, 0.5f}, GameLayers::kMonster, true);
    EnemyHealth& enemy = Enemy({0, 0, 0}, 10);
    GiveDamageToEnemy& blade = Blade({0, 0, 0});
    engine.RunFrames(3);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], &blade.gameObject());
    EXPECT_EQ(enemy.currentHealth, 0);
    EXPECT_NE(blade.objectTakeDamage, stranger.handle());
}

TEST_F(GiveDamageToEnemyTest, TheStarPiercesALineOfEnemiesAndComesBackFromThePoolReadyToHurt) {
    EnemyHealth& near = Enemy({1, 0, 0}, 30);
    EnemyHealth& far = Enemy({2, 0, 0}, 30);
    BasePlayerBullet& star = Fire(4, {0, 0, 0}, 1);
    RunSeconds(0.5f);
    EXPECT_FALSE(InPool(star)) << "enemies do not stop it";
    EXPECT_EQ(near.currentHealth, 20);
    EXPECT_EQ(far.currentHealth, 20);

    // Ended while it rests on the near enemy, put away for a frame (so it misses the end of
    // that contact), and fired again right there.
    star.transform().SetPosition({1, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(near.currentHealth, 10);
    star.DestroyBullet(true);
    engine.RunFrame();
    BasePlayerBullet& again = Fire(4, {1, 0, 0}, 1);
    ASSERT_EQ(&again, &star);
    engine.RunFrame();
    EXPECT_EQ(near.currentHealth, 0) << "a star back from the pool remembers no enemy";
}

}  // namespace
}  // namespace game
