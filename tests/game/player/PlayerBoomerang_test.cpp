// The boomerang flies out for half its life and back for the other half; it ends where it
// started without the burst, unless a contact ends it first.
#include "game/player/PlayerBoomerang.h"

#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

using engine::Vector3;

constexpr const char* kSpark = PlayerBulletTemplates::kEffectSpark;

class PlayerBoomerangTest : public testing_support::BulletTest {
protected:
    // Weapon 2 with the life and speed of the case at hand, fired from (1, 1).
    PlayerBoomerang& Boomerang(int timeLife, float speed, int direction) {
        engine::GameObject* object = engine.pool().Spawn(PlayerBulletTemplates::PathOf(2));
        auto* boomerang = object->GetComponent<PlayerBoomerang>();
        boomerang->timeLife = timeLife;
        boomerang->speed = speed;
        object->transform().SetPosition({1, 1, 0});
        boomerang->Init(direction);
        return *boomerang;
    }
};

TEST_F(PlayerBoomerangTest, OutForHalfItsLifeBackForTheOtherHalfThenGoneWithoutTheBurst) {
    PlayerBoomerang& boomerang = Boomerang(5, 4.0f, 1);
    ASSERT_NE(boomerang.body, nullptr);
    EXPECT_EQ(boomerang.timeOutMove, 2.5f);
    EXPECT_EQ(boomerang.dir, 1);

    RunSeconds(2.5f);
    EXPECT_NEAR(boomerang.transform().position().x, 11.0f, 0.1f) << "10 units to the right";
    EXPECT_EQ(boomerang.transform().position().y, 1.0f);
    EXPECT_NE(boomerang.body->localEulerAngles(), (Vector3{0, 0, 0})) << "its picture spins";

    RunSeconds(1.0f);
    EXPECT_EQ(boomerang.dir, -1) << "turned";
    EXPECT_LT(boomerang.transform().position().x, 11.0f);

    const float lived = 3.5f + RunUntilPooled(boomerang, 5.0f);
    EXPECT_NEAR(lived, 5.0f, 2 * kFrame);
    // Within a few frames of flight: the turn comes in the frame after its timer ran out, and
    // both timers count down in steps of 0.02 s, which floats do not hold exactly.
    EXPECT_NEAR(boomerang.transform().position().x, 1.0f, 4 * 4.0f * kFrame) << "back at its start";
    EXPECT_TRUE(ActiveEffects(kSpark).empty()) << "a boomerang that comes home leaves no burst";
}

TEST_F(PlayerBoomerangTest, FiredLeftItMirrorsAndAContactEndsItWithTheBurst) {
    EnemyHealth& enemy = Enemy({-1, 1, 0}, 1);
    PlayerBoomerang& boomerang = Boomerang(2, 6.0f, -1);
    EXPECT_EQ(boomerang.transform().localScale(), (Vector3{-1, 1, 1}));
    RunUntilPooled(boomerang, 1.0f);
    EXPECT_TRUE(InPool(boomerang));
    EXPECT_EQ(enemy.currentHealth, 0);
    EXPECT_EQ(ActiveEffects(kSpark).size(), 1u);
}

}  // namespace
}  // namespace game
