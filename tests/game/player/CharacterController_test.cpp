// The hero's rules: power changes and their size change on real time, hits with knockback
// and grace, the shield, firing, the head box, the death fall and the fall-out line.
#include "game/player/CharacterController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "game/data/GameData.h"
#include "game/enemies/EnemyHealth.h"
#include "game/player/HeroTuning.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

using testing_support::TestBullet;

// These tests set up saved state, create a hero through the fixture, call its methods directly and
// step the engine frame by frame, then read back the hero, its body, its animators and the
// recorded sounds. The saved state has to be in place before Hero(), because the hero starts from
// it. Two clocks matter: a size change runs on real time with the time scale at 0, while grace,
// shield and cooldown run on game time. A test that waits on game time after a hit on a big hero
// must therefore finish the size change first.
class CharacterControllerTest : public testing_support::HeroTest {
protected:
    // Runs frames until the size change is over (it runs on real time, the world frozen).
    void FinishSizeChange() {
        // The frame limit turns a size change that never ends into a failed assertion instead of a
        // hang. When no size change is running, the loop body is skipped and no frame passes.
        for (int i = 0; i < 200 && hero->isGrowUp; ++i) engine().RunFrame();
        // A fatal assertion returns only from this helper, so the calling test carries on after a
        // failure here.
        ASSERT_FALSE(hero->isGrowUp);
    }
    void RunUntilGrounded() {
        // This runs no frame if the body already reports ground contact. The world must not be
        // frozen by a size change, or the body cannot fall and the limit runs out.
        for (int i = 0; i < 300 && !body->isColidingBottom; ++i) engine().RunFrame();
        ASSERT_TRUE(body->isColidingBottom);
    }
    // Expected times, speeds and sizes are worked out from these default values, so they hold only
    // while the hero under test uses the same defaults.
    HeroTuning tuning;
};

TEST_F(CharacterControllerTest, PowerUpsAndStateChangesFollowTheStateTable) {
    struct Case {
        const char* name;
        PlayerState from;
        std::function<void(CharacterController&)> act;
        PlayerState to;
        // This also decides the time scale expected right after the action: 0 when a size change
        // starts, otherwise 1.
        bool sizeChange;
        int itemSounds;
        float scale;  // the root's scale once any size change is over
    };
    // A small hero has scale 0.5, a big or firing one 0.8. The last row is the exception: it ends
    // in SPECIAL but keeps 0.5, because it started small and was never resized.
    const Case cases[] = {
        {"mushroom makes a small hero big", PlayerState::NORMAL, [](auto& h) { h.ActiveItemMushroom(); },
         PlayerState::BIG, true, 1, 0.8f},
        {"mushroom on a big hero only sounds", PlayerState::BIG, [](auto& h) { h.ActiveItemMushroom(); },
         PlayerState::BIG, false, 1, 0.8f},
        {"mushroom on a firing hero only sounds", PlayerState::SPECIAL, [](auto& h) { h.ActiveItemMushroom(); },
         PlayerState::SPECIAL, false, 1, 0.8f},
        {"fire item makes a small hero big first", PlayerState::NORMAL, [](auto& h) { h.ActiveItemBullet(); },
         PlayerState::BIG, true, 1, 0.8f},
        {"fire item makes a big hero fire", PlayerState::BIG, [](auto& h) { h.ActiveItemBullet(); },
         PlayerState::SPECIAL, false, 1, 0.8f},
        {"fire item on a firing hero only sounds", PlayerState::SPECIAL, [](auto& h) { h.ActiveItemBullet(); },
         PlayerState::SPECIAL, false, 1, 0.8f},
        {"GoNormal shrinks a firing hero", PlayerState::SPECIAL, [](auto& h) { h.GoNormal(); }, PlayerState::NORMAL,
         true, 0, 0.5f},
        {"GoNormal on a small hero does nothing", PlayerState::NORMAL, [](auto& h) { h.GoNormal(); },
         PlayerState::NORMAL, false, 0, 0.5f},
        {"GoBig on a big hero does nothing", PlayerState::BIG, [](auto& h) { h.GoBig(); }, PlayerState::BIG, false, 0,
         0.8f},
        // Only a big hero is ever given the fire power; it brings no size change of its own.
        {"GoSpecial itself never resizes", PlayerState::NORMAL, [](auto& h) { h.GoSpecial(); }, PlayerState::SPECIAL,
         false, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // This goes after Fresh() and before Hero(), since the new hero takes its starting state
        // from here, as the first check in the loop confirms.
        GameData::playerState = c.from;
        CharacterController& h = Hero();
        EXPECT_EQ(h.currentState, c.from);
        // Counting from here leaves out sounds played before the action, so only those it causes
        // are compared.
        const int before = Played("item");
        c.act(h);
        EXPECT_EQ(h.currentState, c.to);
        EXPECT_EQ(GameData::playerState, c.to);
        EXPECT_EQ(h.isGrowUp, c.sizeChange);
        // No frame has run since the action, so the freeze has to happen inside the call itself.
        EXPECT_FLOAT_EQ(engine().time().timeScale(), c.sizeChange ? 0.0f : 1.0f);
        EXPECT_EQ(Played("item") - before, c.itemSounds);
        FinishSizeChange();
        EXPECT_NEAR(ScaleY(), c.scale, 1e-5f);
        // The sign of the x scale holds the facing, negative meaning right. A resize that wrote a
        // positive x would turn the hero round.
        EXPECT_LT(h.transform().localScale().x, 0.0f) << "still facing right";
    }
}

TEST_F(CharacterControllerTest, ADyingHeroDrivenByTheGameRefusesPowerUpsButEitherAloneDoesNot) {
    CharacterController& h = Hero();
    // Only one of the two flags is set here, so the mushroom still works. The refusal further down
    // needs isDie as well.
    h.isAutoMove = true;
    h.ActiveItemMushroom();
    EXPECT_EQ(h.currentState, PlayerState::BIG);
    FinishSizeChange();
    h.isDie = true;
    h.ActiveItemBullet();
    h.ActiveItemShield();
    EXPECT_EQ(h.currentState, PlayerState::BIG);
    EXPECT_FALSE(h.isActiveShield);
    // The one sound belongs to the mushroom taken earlier; refused items make no sound.
    EXPECT_EQ(Played("item"), 1);
    // Lives and coins have no guard.
    h.ActiveItemLife();
    EXPECT_EQ(Played("life"), 1);
}

TEST_F(CharacterControllerTest, GrowingTakesRealTimeWhileTheWorldStandsStill) {
    // The second pass pauses the game during the growth, to show that the end of a size change
    // does not start time again under a pause.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused meanwhile" : "playing");
        Fresh();
        CharacterController& h = Hero();
        GamePlayController& gameplay = Gameplay();
        const engine::Vector3 at = h.transform().position();
        const double gameTime = engine().time().time();
        h.ActiveItemMushroom();
        gameplay.isPause = paused;
        // Half way through, half way grown.
        RunSeconds(tuning.timeGrowUp * 0.5f);
        // Growth is linear from 0.5 to 0.8, so half the time gives 0.5 + 0.3 * 0.5 = 0.65. The
        // tolerance covers the step of whole frames.
        EXPECT_NEAR(ScaleY(), 0.65f, 0.02f);
        EXPECT_TRUE(h.isGrowUp);
        // The two extra frames carry the run past the end even if the frame times do not add up
        // exactly to timeGrowUp.
        RunSeconds(tuning.timeGrowUp * 0.5f + 2 * kFrame);
        EXPECT_FALSE(h.isGrowUp);
        EXPECT_FLOAT_EQ(ScaleY(), 0.8f);
        EXPECT_FLOAT_EQ(engine().time().timeScale(), paused ? 0.0f : 1.0f);
        EXPECT_NEAR(engine().time().time(), gameTime, 1e-3) << "no game time passed while growing";
        EXPECT_NEAR(h.transform().position().x, at.x, 1e-5f);
        // The body's box follows the new size.
        EXPECT_NEAR(body->boxSize.y, tuning.bodySize.y * 0.8f, 1e-4f);
    }
}

TEST_F(CharacterControllerTest, ABigHeroHitShrinksIsPushedAwayAndIsSafeUntilHalfASecondAfterTheShrink) {
    struct Case {
        const char* name;
        // The hero is pushed away from the source: -0.5 gives a push to the right, 0.5 one to the
        // left. An offset of exactly 0 counts as a source on the left and pushes right.
        float sourceOffset;  // source x minus hero x
        float pushSign;
    };
    for (const Case c : {Case{"hit from the left", -0.5f, 1.0f}, Case{"hit from the right", 0.5f, -1.0f},
                         Case{"hit from straight above", 0.0f, 1.0f}}) {
        SCOPED_TRACE(c.name);
        Fresh();
        GameData::playerState = PlayerState::BIG;
        CharacterController& h = Hero();
        // A fresh hero ignores hits for its first second, so without this wait the hit below would
        // do nothing.
        PastResetGrace();
        engine::GameObject& enemy = Thing(h.transform().position().x + c.sourceOffset);
        h.TakeDamage(&enemy);
        EXPECT_EQ(h.currentState, PlayerState::NORMAL);
        EXPECT_TRUE(h.isGrowUp);
        EXPECT_FALSE(h.isDie);
        EXPECT_FLOAT_EQ(body->vectorSpeed.x, c.pushSign * 0.5f * tuning.speed);
        EXPECT_FLOAT_EQ(body->vectorSpeed.y, 7.0f);
        // With no jumps left, the player cannot jump out of the knockback.
        EXPECT_EQ(body->numberJumpLeft, 0);
        EXPECT_TRUE(h.isMoveTakeDamage);
        EXPECT_FALSE(h.bodyCollider->enabled());
        EXPECT_EQ(Played("take_damage"), 1);

        FinishSizeChange();
        // Game time starts again only now; the grace runs half a second of it.
        RunSeconds(0.46f);
        // Only 0.46 s of the 0.5 s grace has passed, so this hit has to be ignored although the
        // hero is already small.
        h.TakeDamage(&enemy);
        EXPECT_FALSE(h.isDie) << "still in grace";
        EXPECT_FALSE(h.bodyCollider->enabled());
        // The total is now 0.46 + 0.08 = 0.54 s, just past the half second, so the collider is
        // back and hits count again.
        RunSeconds(0.08f);
        EXPECT_TRUE(h.bodyCollider->enabled());
        EXPECT_FALSE(h.isSaving);
        h.TakeDamage(&enemy);
        EXPECT_TRUE(h.isDie) << "the second hit after the grace kills the small hero";
    }
}

TEST_F(CharacterControllerTest, ASmallHeroHitFromItsRightHopsLeftFallsThroughTheGroundAndDies) {
    CharacterController& h = Hero();
    GamePlayController& gameplay = Gameplay();
    GameData::life = 3;
    PastResetGrace();
    auto* dieFlag = h.animator;
    const float startX = h.transform().position().x;
    const float startY = h.transform().position().y;
    h.TakeDamage(&Thing(startX + 0.3f));
    EXPECT_TRUE(h.isDie);
    EXPECT_TRUE(dieFlag->GetBool("Die"));
    EXPECT_FALSE(body->isUsingPhysics);
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 7.0f);
    float highest = h.transform().position().y;
    // The fall ends when the hero is switched off below the fall-out line. The limit of 500 frames
    // keeps a hero that never gets there from hanging the test.
    for (int i = 0; i < 500 && h.gameObject().activeSelf(); ++i) {
        engine().RunFrame();
        highest = std::max(highest, h.transform().position().y);
        // In the last frame the hero is reset and isDie is cleared, so the collider is checked
        // only while the hero is still dying.
        if (h.isDie) {
            EXPECT_FALSE(h.bodyCollider->enabled()) << "a dying hero touches nothing, frame " << i;
        }
    }
    EXPECT_FALSE(h.gameObject().activeSelf());
    EXPECT_GT(highest, startY + 0.5f) << "it hops up first";
    // The source stood 0.3 to the right, so the hop has to drift left.
    EXPECT_LT(h.transform().position().x, startX);
    EXPECT_LT(h.transform().position().y, CharacterController::kFallOutY);
    EXPECT_EQ(Played("die"), 1);
    // Die resets the hero and hands the decision on.
    EXPECT_FALSE(h.isDie);
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(GameData::life, 2);
    (void)gameplay;
}

TEST_F(CharacterControllerTest, TheFallOutLineIsMinusTen) {
    CharacterController& h = Hero();
    // With physics and gravity off, the hero stays at the height it is given, so the two positions
    // test only the limit, 0.01 to either side of -10.
    body->isUsingPhysics = false;
    body->gravityScale = 0.0f;
    h.transform().SetPosition({0, -9.99f, -5});
    engine().RunFrame();
    EXPECT_TRUE(h.gameObject().activeSelf());
    h.transform().SetPosition({0, -10.01f, -5});
    engine().RunFrame();
    EXPECT_FALSE(h.gameObject().activeSelf());
}

TEST_F(CharacterControllerTest, AfterResetHitsAreIgnoredForOneSecondOfGameTime) {
    CharacterController& h = Hero();
    // The wait is spelled out instead of using PastResetGrace(), because its length is what is
    // tested: 0.9 s is still inside the second, 0.9 + 0.14 = 1.04 s is past it.
    RunSeconds(0.9f);
    h.TakeDamage(&Thing(0.5f));
    EXPECT_FALSE(h.isDie);
    RunSeconds(0.14f);
    h.TakeDamage(&Thing(0.5f));
    EXPECT_TRUE(h.isDie);
}

TEST_F(CharacterControllerTest, AShieldHurtsEnemiesTenAndIgnoresHazardsThenRunsOut) {
    CharacterController& h = Hero();
    PastResetGrace();
    engine::GameObject& enemy = Thing(0.5f);
    // The enemy is switched off while the component is added, so numberHealth is already 25 when
    // it wakes and its current health starts from that value.
    enemy.SetActive(false);
    auto& health = enemy.AddComponent<EnemyHealth>();
    health.numberHealth = 25;
    enemy.SetActive(true);
    engine::GameObject& enemyPart = engine().CreateObject("claw", &enemy.transform());
    engine::GameObject& hazard = Thing(-0.5f);

    h.ActiveItemShield();
    EXPECT_TRUE(h.isActiveShield);
    EXPECT_TRUE(h.animatorColor->GetBool("Active"));
    EXPECT_TRUE(sound->musicPlaying);
    EXPECT_EQ(sound->played.back().clip, "shield");
    h.TakeDamage(&enemy);
    h.TakeDamage(&enemyPart);  // found on the parent
    h.TakeDamage(&hazard);
    h.TakeDamage(nullptr);
    // The enemy and its claw each cost 10 points: 25 - 10 - 10 = 5. The hazard has no health
    // component and the last source is null; neither harms the shielded hero.
    EXPECT_EQ(health.currentHealth, 5);
    EXPECT_FALSE(h.isDie);
    EXPECT_FALSE(h.isMoveTakeDamage);

    RunSeconds(tuning.timeShield + 2 * kFrame);
    EXPECT_FALSE(h.isActiveShield);
    EXPECT_FALSE(h.animatorColor->GetBool("Active"));
    // The same hazard that did nothing under the shield now kills, which shows that the shield
    // alone was holding it off.
    h.TakeDamage(&hazard);
    EXPECT_TRUE(h.isDie);
}

TEST_F(CharacterControllerTest, FiringNeedsTheFirePowerWaitsForTheCooldownAndTheFirstShotIsFree) {
    CharacterController& h = Hero();
    EXPECT_EQ(h.playerBullet, "Player/Weapon0");
    h.FireBullet();
    EXPECT_TRUE(TestBullet::launches.empty()) << "a small hero cannot fire";

    RunSeconds(0.1f);
    h.GoSpecial();
    EXPECT_TRUE(h.CanFireBullet()) << "right after the power-up";
    h.FireBullet();
    // This second call comes in the same frame, inside the cooldown, so it launches nothing and
    // plays no sound.
    h.FireBullet();
    EXPECT_EQ(TestBullet::launches.size(), 1u);
    EXPECT_FALSE(h.CanFireBullet());
    EXPECT_EQ(Played("fire"), 1);
    RunSeconds(tuning.timeOutBullet - 0.05f);
    h.FireBullet();
    EXPECT_EQ(TestBullet::launches.size(), 1u);
    // The waits add up to timeOutBullet - 0.05 + 0.06, which is 0.01 s past the cooldown.
    RunSeconds(0.06f);
    EXPECT_TRUE(h.CanFireBullet());
    input->SetMoveDirection(-1);
    h.FireBullet();
    ASSERT_EQ(TestBullet::launches.size(), 2u);
    EXPECT_EQ(TestBullet::launches[0], 1) << "facing right";
    EXPECT_EQ(TestBullet::launches[1], -1) << "facing left";

    RunSeconds(tuning.timeOutBullet + kFrame);
    // The cooldown has run out by now, so the automatic movement is the only reason left to refuse
    // the shot.
    h.isAutoMove = true;
    h.FireBullet();
    EXPECT_EQ(TestBullet::launches.size(), 2u) << "no shots while the game drives the hero";
}

TEST_F(CharacterControllerTest, AnUnknownSavedWeaponFallsBackToTheFirstAndIsLogged) {
    DataManager::SetCurrentWeapon(42);
    // The capture has to exist before Hero(), because the saved weapon is looked up and the
    // message logged while the hero is being set up.
    engine::ScopedLogCapture log;
    CharacterController& h = Hero();
    EXPECT_EQ(h.playerBullet, "Player/Weapon0");
    EXPECT_TRUE(log.Contains("\"CurrentWeapon\" 42")) << log.Text();
}

TEST_F(CharacterControllerTest, TheHeadBoxIsOnOnlyWhileRisingAndABumpHidesItForATenthOfASecond) {
    CharacterController& h = Hero();
    EXPECT_FALSE(h.headBox->enabled());
    input->Jump();
    engine().RunFrame();
    EXPECT_TRUE(h.headBox->enabled());
    // The physics step of a frame sees how the body moved in the frame before.
    bool sawFalling = false;
    // Ground contact alone would not do as the end condition, since the flag may still be set as
    // the jump begins. The loop therefore waits until the body has also stopped rising.
    for (int i = 0; i < 200 && !(sawFalling && body->isColidingBottom); ++i) {
        // This is read before the frame runs, because the head box follows the movement of the
        // frame before; read afterwards, it would be one frame off at the top of the jump.
        const bool rising = body->vectorUp.y > 0.0f;
        engine().RunFrame();
        sawFalling = sawFalling || !rising;
        EXPECT_EQ(h.headBox->enabled(), rising) << "frame " << i;
    }
    EXPECT_TRUE(sawFalling);
    EXPECT_FALSE(h.headBox->enabled());

    h.HideHeadBox();
    // A bump changes the tag, not the collider, so the tag is what is checked: still hidden after
    // 0.08 s, back after 0.12 s.
    EXPECT_EQ(h.headBox->gameObject().tag(), "Disable");
    RunSeconds(0.08f);
    EXPECT_EQ(h.headBox->gameObject().tag(), "Disable");
    RunSeconds(0.04f);
    EXPECT_EQ(h.headBox->gameObject().tag(), "Enable");
}

TEST_F(CharacterControllerTest, ALandingEndsTheKnockbackAndAStompBouncesWithOneJumpLeft) {
    GameData::playerState = PlayerState::BIG;
    CharacterController& h = Hero();
    PastResetGrace();
    h.TakeDamage(&Thing(-1.0f));
    // The body cannot fall while the size change holds the world still, so this has to come before
    // the wait for the ground.
    FinishSizeChange();
    RunUntilGrounded();
    // One more frame gives the controller time to react to the landing before the checks.
    engine().RunFrame();
    EXPECT_FALSE(h.isMoveTakeDamage);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f);
    EXPECT_EQ(body->direction, 0);

    h.OnStompEnemy();
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 0.6f * tuning.jumpSpeed);
    EXPECT_EQ(body->numberJumpLeft, 1);
    h.isDie = true;
    // The speed is cleared first, so a value still at 0 after the stomp proves that a dying hero
    // gets no bounce.
    body->vectorSpeed.y = 0.0f;
    h.OnStompEnemy();
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 0.0f);
}

TEST_F(CharacterControllerTest, ARespawnGoesToTheSavePointWithASecondOfGrace) {
    CharacterController& h = Hero(2.0f);
    // The body records where it last stood on solid ground.
    EXPECT_NEAR(body->savePosition.x, 2.0f, 1e-4f);
    EXPECT_NEAR(body->savePosition.y, h.transform().position().y + 0.5f, 1e-4f);
    // The grace from the reset must be over first, so that isSaving below can only come from the
    // respawn.
    PastResetGrace();
    h.transform().SetPosition({9, 3, -5});
    h.RespawnFromSavePoint();
    EXPECT_NEAR(h.transform().position().x, 2.0f, 1e-4f);
    EXPECT_TRUE(h.isSaving);
    EXPECT_FLOAT_EQ(h.timeOutSaving, 1.0f);
}

TEST_F(CharacterControllerTest, PoleAndEndPoleSetTheBodyAnimation) {
    CharacterController& h = Hero();
    h.Pole();
    EXPECT_TRUE(h.animator->GetBool("Pole"));
    h.EndPole();
    EXPECT_FALSE(h.animator->GetBool("Pole"));
}

}  // namespace
}  // namespace game
