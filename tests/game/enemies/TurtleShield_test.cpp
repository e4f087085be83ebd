// Tortoises and shells with the real hero: a stomp leaves a shell where the tortoise stood,
// facing its way, without the death sound; a touch kicks the shell away from the hero, which
// it cannot hurt for 0.3 s; a sliding shell knocks out enemies, reverses at walls, stops when
// stomped and goes back to the pool once it falls out of the map.
#include "game/enemies/TurtleShield.h"

#include <gtest/gtest.h>
#include <string>

#include "EnemyStage.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/StomptableObject.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

const std::string kShell(EnemyTemplates::kTortoiseMoveShell);

struct TurtleShieldTest : testing_support::EnemyStage {
    // A resting shell on the floor at x.
    TurtleShield& RestingShell(float x) {
        GameObject* shell = engine.pool().Spawn(kShell, {x, kFloorTop + 0.01f, 0});
        EXPECT_NE(shell, nullptr);
        engine.RunFrame();
        return *shell->GetComponent<TurtleShield>();
    }
    static BaseObjectController& Body(const TurtleShield& shell) { return *shell.baseObjectController; }
    // Lets the hero stand where the shell is, for as long as the test keeps it there.
    static void Touch(CharacterController& hero, const TurtleShield& shell) {
        const Vector3 at = shell.transform().position();
        hero.transform().SetPosition({at.x, at.y + kHeroBox.y * 0.5f, at.z});
    }
    // The shell that a stomp left, or none.
    GameObject* ShellLeft() {
        for (GameObject* root : engine.scenes().activeScene().RootObjects()) {
            if (root->activeSelf() && root->GetComponent<TurtleShield>() != nullptr) return root;
        }
        return nullptr;
    }
};

struct StompedCase {
    const char* name;
    int heading;  // the way the tortoise walks when stomped
};

TEST_F(TurtleShieldTest, AStompedTortoiseLeavesARestingShellFacingItsWayWithoutTheDeathSound) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    for (const StompedCase c : {StompedCase{"walking left", -1}, StompedCase{"walking right", 1}}) {
        SCOPED_TRACE(c.name);
        GameObject& tortoise = Enemy("tortoiseMove", 0.0f, EnemyTemplates::kTortoiseMove.boxSize.y);
        engine.RunFrame();
        auto& turtle = *tortoise.GetComponent<EnemyTurtleMove>();
        ASSERT_TRUE(turtle.isActive);
        turtle.baseObjectController->SetMoveDirection(c.heading);
        // Falling from just above its top.
        CharacterController& hero = Hero({tortoise.transform().position().x, 0.48f + 0.1f, 0});
        for (int frame = 0; frame < 30 && tortoise.activeSelf(); ++frame) engine.RunFrame();
        ASSERT_FALSE(tortoise.activeSelf()) << "the tortoise is gone";
        EXPECT_FALSE(turtle.isDie) << "no death leap";
        EXPECT_EQ(Played("enemy_die"), 0);
        EXPECT_GT(hero.baseObjectController->vectorSpeed.y, 0.0f) << "the hero bounced";
        EXPECT_FALSE(hero.isDie);

        GameObject* shell = ShellLeft();
        ASSERT_NE(shell, nullptr);
        // Where the tortoise's feet were when it was stomped, facing as it did.
        const Vector3 feet = turtle.shieldTransform->position();
        const Vector3 facing = turtle.shieldTransform->lossyScale();
        EXPECT_EQ(shell->transform().position(), feet);
        EXPECT_NEAR(feet.y, kFloorTop, 0.02f);
        EXPECT_EQ(shell->transform().localScale(), facing);
        EXPECT_EQ(facing.x > 0.0f, c.heading == -1) << "the drawings face left at a positive scale";
        EXPECT_FALSE(shell->GetComponent<TurtleShield>()->isMoving);

        shell->SetActive(false);
        hero.gameObject().SetActive(false);
    }
}

TEST_F(TurtleShieldTest, AShotTortoiseMakesTheDeathLeapAndLeavesNoShell) {
    Floor();
    Zone({0, 1, 0}, {10, 6});
    GameObject& tortoise = Enemy("tortoiseMove", 0.0f, EnemyTemplates::kTortoiseMove.boxSize.y);
    engine.RunFrame();
    GameObject& shot = engine.CreateObject("shot");
    tortoise.GetComponent<EnemyHealth>()->TakeDamage(1, &shot);
    EXPECT_TRUE(tortoise.GetComponent<EnemyTurtleMove>()->isDie);
    EXPECT_TRUE(tortoise.activeSelf());
    EXPECT_EQ(ShellLeft(), nullptr);
    EXPECT_EQ(Played("enemy_die"), 1);
}

struct KickCase {
    const char* name;
    float heroX;  // from the shell
    int direction;
};

TEST_F(TurtleShieldTest, ATouchKicksTheShellAwayFromTheHero) {
    Floor();
    for (const KickCase c : {KickCase{"hero on its left", -0.3f, 1}, KickCase{"hero on its right", 0.3f, -1},
                             KickCase{"hero at the same x", 0.0f, 1}}) {
        SCOPED_TRACE(c.name);
        TurtleShield& shell = RestingShell(0.0f);
        ASSERT_FALSE(shell.isMoving);
        CharacterController& hero = Hero({c.heroX, kFloorTop, 0});
        engine.RunFrame();
        EXPECT_TRUE(shell.isMoving);
        EXPECT_FALSE(shell.isActive);
        EXPECT_EQ(Body(shell).direction, c.direction);
        EXPECT_FLOAT_EQ(Body(shell).vectorSpeed.x,
                        static_cast<float>(c.direction) * EnemyTemplates::kTortoiseMoveShellTuning.speedMove);
        engine.pool().Return(shell.gameObject());
        hero.gameObject().SetActive(false);
    }
}

TEST_F(TurtleShieldTest, AKickedShellSparesItsKickerForAThirdOfASecondThenHurts) {
    Floor();
    TurtleShield& shell = RestingShell(0.0f);
    CharacterController& hero = Hero({-0.3f, kFloorTop, 0});
    engine.RunFrame();
    ASSERT_TRUE(shell.isMoving);
    // The hero keeps touching it: 0.28 s of game time is 14 frames.
    for (int frame = 0; frame < 14; ++frame) {
        Touch(hero, shell);
        engine.RunFrame();
        ASSERT_FALSE(hero.isDie) << "frame " << frame;
        ASSERT_FALSE(shell.isActive) << "frame " << frame;
    }
    engine.RunFrames(2);
    EXPECT_TRUE(shell.isActive);
    Touch(hero, shell);
    engine.RunFrame();
    EXPECT_TRUE(hero.isDie) << "a small hero touched by a sliding shell is knocked out";
}

TEST_F(TurtleShieldTest, ASlidingShellKnocksOutEnemiesSlidesOnAndReversesAtAWall) {
    Floor();
    Solid({6.5f, 1.0f, 0}, {1, 2});  // a wall whose face is at x = 6
    Zone({3, 1, 0}, {10, 6});
    GameObject& mushroom = Enemy("mushroom", 3.0f, EnemyTemplates::kMushroom.boxSize.y);
    TurtleShield& shell = RestingShell(0.0f);
    ASSERT_TRUE(mushroom.GetComponent<BaseEnemyController>()->isActive);
    BaseObjectController& kicker = HeroBody({-0.3f, kFloorTop + kHeroBox.y * 0.5f, 0});
    engine.RunFrame();
    kicker.gameObject().SetActive(false);
    ASSERT_EQ(Body(shell).direction, 1);

    bool knockedOut = false;
    int reversedAt = -1;
    for (int frame = 0; frame < 120 && reversedAt < 0; ++frame) {
        engine.RunFrame();
        if (!knockedOut && mushroom.GetComponent<BaseEnemyController>()->isDie) {
            knockedOut = true;
            EXPECT_TRUE(shell.isMoving) << "it slides on";
            EXPECT_EQ(Body(shell).direction, 1);
        }
        if (Body(shell).isColidingHorizontal) {
            reversedAt = frame;
            EXPECT_EQ(Body(shell).direction, -1) << "reversed in the frame it met the wall";
        }
    }
    EXPECT_TRUE(knockedOut);
    ASSERT_GE(reversedAt, 0);
    EXPECT_EQ(Played("enemy_die"), 1);
    const float atWall = shell.transform().position().x;
    engine.RunFrames(5);
    EXPECT_LT(shell.transform().position().x, atWall);
}

TEST_F(TurtleShieldTest, StompingASlidingShellStopsItAndTheNextKickHurtsAtOnce) {
    Floor();
    TurtleShield& shell = RestingShell(0.0f);
    BaseObjectController& kicker = HeroBody({-0.3f, kFloorTop + kHeroBox.y * 0.5f, 0});
    engine.RunFrame();
    kicker.gameObject().SetActive(false);
    ASSERT_TRUE(shell.isMoving);
    engine.RunFrames(3);

    // 0.1 s after the kick the hero comes down on it.
    const Vector3 at = shell.transform().position();
    CharacterController& hero = Hero({at.x, at.y + EnemyTemplates::kTortoiseMoveShellTuning.boxSize.y + 0.1f, 0});
    hero.baseObjectController->vectorSpeed.y = -1.0f;
    engine.RunFrame();
    EXPECT_FALSE(shell.isMoving) << "stopped";
    EXPECT_FLOAT_EQ(Body(shell).vectorSpeed.x, 0.0f);
    EXPECT_GT(hero.baseObjectController->vectorSpeed.y, 0.0f) << "the hero bounced";
    EXPECT_FALSE(shell.isActive);

    // The kick's 0.3 s run out while it rests: the stomp did not cancel them.
    engine.RunFrames(15);
    EXPECT_FALSE(shell.isMoving);
    EXPECT_TRUE(shell.isActive);
    hero.gameObject().SetActive(false);
    CharacterController& again = Hero({shell.transform().position().x - 0.3f, kFloorTop, 0});
    engine.RunFrame();
    EXPECT_TRUE(shell.isMoving) << "kicked again";
    Touch(again, shell);
    engine.RunFrame();
    EXPECT_TRUE(again.isDie) << "and it hurts at once";
}

TEST_F(TurtleShieldTest, AShellThatFallsOutOfTheMapGoesBackToThePool) {
    Floor(-3.0f, 3.0f);
    TurtleShield& shell = RestingShell(2.0f);
    BaseObjectController& kicker = HeroBody({1.7f, kFloorTop + kHeroBox.y * 0.5f, 0});
    engine.RunFrame();
    kicker.gameObject().SetActive(false);
    ASSERT_TRUE(shell.isMoving);
    for (int frame = 0; frame < 300 && shell.gameObject().activeSelf(); ++frame) engine.RunFrame();
    EXPECT_FALSE(shell.gameObject().activeSelf());
    EXPECT_EQ(engine.pool().IdleCount(kShell), 1);
    EXPECT_FALSE(shell.isMoving) << "put back at rest for its next use";

    GameObject* next = engine.pool().Spawn(kShell, {0, kFloorTop + 0.01f, 0});
    EXPECT_EQ(next, &shell.gameObject()) << "reused";
}

}  // namespace
}  // namespace game
