// The base every projectile shares: Init makes a pooled shot new and faces it, the life
// runs out in game time, any contact ends it (an enemy taking one point first), and a shot
// that falls out of the world goes back to the pool without its burst.
#include "game/player/BasePlayerBullet.h"

#include <gtest/gtest.h>

#include "BulletFixture.h"

namespace game {
namespace {

using engine::Vector3;

// A path of the test's own, so the base class is tried alone, with a life that no weapon's
// settings can change.
constexpr const char* kPlainBullet = "Test/PlainBullet";
constexpr const char* kEffect = PlayerBulletTemplates::kEffectFire;

class BasePlayerBulletTest : public testing_support::BulletTest {
protected:
    // The engine is a member of the base fixture and so exists by the time this constructor body
    // registers the template.
    BasePlayerBulletTest() {
        engine.templates().Register(kPlainBullet, [](engine::GameObject& root) {
            root.SetLayer(GameLayers::kPlayerBullet);
            auto& box = root.AddComponent<engine::BoxCollider2D>();
            box.SetSize({0.3f, 0.3f});
            box.SetTrigger(true);
            auto& bullet = root.AddComponent<BasePlayerBullet>();
            // Two seconds are 100 of the fixture's 0.02 s frames.
            bullet.timeLife = 2;
            bullet.effectDestroy = kEffect;
        });
    }

    BasePlayerBullet& Shot(Vector3 position, int direction = 1) {
        return FireTemplate(kPlainBullet, position, direction);
    }
};

TEST_F(BasePlayerBulletTest, InitMakesAPooledShotNewAndFacesItsDirection) {
    BasePlayerBullet& bullet = Shot({0, 0, 0}, -1);
    EXPECT_FALSE(bullet.isDestroy);
    EXPECT_EQ(bullet.timeOut, 2.0f);
    EXPECT_EQ(bullet.transform().localScale(), (Vector3{-1, 1, 1}));
    bullet.DestroyBullet(false);
    // Has to hold before the next shot, because the pool can only hand this instance out again
    // once it is back.
    ASSERT_TRUE(InPool(bullet));
    EXPECT_TRUE(bullet.isDestroy);

    BasePlayerBullet& again = Shot({0, 0, 0}, 1);
    EXPECT_EQ(&again, &bullet) << "the pool hands the same instance out again";
    EXPECT_FALSE(again.isDestroy);
    EXPECT_EQ(again.timeOut, 2.0f);
    EXPECT_EQ(again.transform().localScale(), (Vector3{1, 1, 1}));

    again.usingScale = false;
    // The Init before left the x scale at 1; with the flag on, this call would have turned it to
    // -1.
    again.Init(-1);
    EXPECT_EQ(again.transform().localScale(), (Vector3{1, 1, 1})) << "without usingScale the scale is left alone";
}

TEST_F(BasePlayerBulletTest, TheLifeRunsOutInGameTimeAndLeavesTheBurst) {
    BasePlayerBullet& bullet = Shot({1, 2, 0});
    // The limit lies well past the life, so a shot that failed to end would come back as about 5
    // seconds and miss the range below.
    const float lived = RunUntilPooled(bullet, 5.0f);
    EXPECT_NEAR(lived, 2.0f, 2 * kFrame);
    ASSERT_EQ(ActiveEffects(kEffect).size(), 1u);
    EXPECT_EQ(ActiveEffects(kEffect)[0]->transform().position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(engine.pool().IdleCount(kPlainBullet), 1);

    // Paused, the life stands still.
    BasePlayerBullet& paused = Shot({0, 0, 0});
    engine.time().SetTimeScale(0.0f);
    // 200 frames of 0.02 s would be 4 seconds, twice the life, if time were running.
    engine.RunFrames(200);
    EXPECT_FALSE(InPool(paused));
    EXPECT_EQ(paused.timeOut, 2.0f);
}

TEST_F(BasePlayerBulletTest, AnyContactEndsItAndAnEnemyTakesOnePointFirst) {
    struct Case {
        const char* name;
        int layer;
        bool hasHealth;
        int healthLeft;  // of a 3-point enemy; -1 when there is none
    };
    const Case cases[] = {
        {"enemy", GameLayers::kMonster, true, 2},
        {"coin", GameLayers::kItem, false, -1},
        {"something with hit points that is no enemy", GameLayers::kItem, true, 3},
        {"solid ground", GameLayers::kGround, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ground is the one solid box in the table; the others are triggers, so both kinds of
        // contact are covered.
        engine::GameObject& target = Box(c.name, {0, 0, 0}, {0.5f, 0.5f}, c.layer, c.layer != GameLayers::kGround);
        EnemyHealth* health = nullptr;
        if (c.hasHealth) {
            // Switched off while the component is added, so that it wakes with its 3 points
            // already set.
            target.SetActive(false);
            health = &target.AddComponent<EnemyHealth>();
            health->numberHealth = 3;
            target.SetActive(true);
        }
        // Half widths of 0.25 and 0.15 reach 0.4, more than the 0.2 between the centres, so the
        // boxes overlap from the first physics step.
        BasePlayerBullet& bullet = Shot({0.2f, 0, 0});
        engine.RunFrame();
        EXPECT_TRUE(InPool(bullet));
        EXPECT_TRUE(bullet.isDestroy);
        if (health != nullptr) {
            EXPECT_EQ(health->currentHealth, c.healthLeft);
        }
        EXPECT_EQ(ActiveEffects(kEffect).size(), 1u) << "a contact leaves the burst";
        // The target and the burst both have to be gone before the next case, which expects
        // exactly one burst of its own.
        target.Destroy();
        engine.RunFrames(20);  // the burst is over
        ASSERT_TRUE(ActiveEffects(kEffect).empty());
    }
}

TEST_F(BasePlayerBulletTest, AShotThatWasEndedIgnoresFurtherContacts) {
    EnemyHealth& first = Enemy({0, 0, 0}, 3);
    EnemyHealth& second = Enemy({0.1f, 0, 0}, 3);
    // The shot overlaps both enemies at once, each 0.05 from its centre.
    Shot({0.05f, 0, 0});
    engine.RunFrames(3);
    // 3 + 3 - 1 = 5. A sum of 4 would mean that both enemies were hit. The sum is used because the
    // order of the contacts is not part of the rule.
    EXPECT_EQ(first.currentHealth + second.currentHealth, 5) << "one shot, one point, whichever enemy came first";
}

TEST_F(BasePlayerBulletTest, FallingBelowTheWorldReturnsItWithoutTheBurst) {
    // This start and the -9.99 below lie on either side of the limit at -10, so one frame is
    // enough to tell them apart.
    BasePlayerBullet& bullet = Shot({0, -10.01f, 0});
    engine.RunFrame();
    EXPECT_TRUE(InPool(bullet));
    EXPECT_FALSE(bullet.isDestroy) << "not ended, only put away";
    EXPECT_TRUE(ActiveEffects(kEffect).empty());

    BasePlayerBullet& above = Shot({0, -9.99f, 0});
    engine.RunFrame();
    EXPECT_FALSE(InPool(above));
}

}  // namespace
}  // namespace game
