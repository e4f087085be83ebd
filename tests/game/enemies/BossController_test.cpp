// The walking boss: shots on a fixed interval each fired the way it faces at that moment,
// standing turned to the hero when a walk ends and walking towards the hero when a pause
// ends, the castle key's blow of 10, and the brute built for the world being played.
#include "game/enemies/BossController.h"

#include <gtest/gtest.h>

#include "game/blocks/ItemKey.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GameWiring.h"
#include "game/kinematics/BaseObjectController.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// Each test builds a sleeping boss with Boss(), may still change its ranges or read its tuning,
// then calls Wake() and runs a frame before it expects isActive.
class BossControllerTest : public testing_support::HazardStage {
protected:
    // The boss standing on the floor at x, with the hero standing at heroX; asleep.
    BossController& Boss(float x, float heroX) {
        Floor();
        Hero({heroX, kFloorTop, 0});
        // Half the box height lifts the spawn point so that the underside of the box starts 0.01
        // above the floor's top instead of inside it.
        const float half = BossTemplates::kBoss.boxSize.y * 0.5f;
        return *Spawn(CatalogueTemplates::PathOf("boss"), {x, kFloorTop + half + 0.01f, 0})
                    .GetComponent<BossController>();
    }
    void Wake(const BossController& boss) { Zone(boss.transform().position(), {4, 4}); }
    std::vector<engine::GameObject*> Bolts() { return Active(std::string(BossTemplates::kBossBolt)); }
};

// Equal ends in a range leave nothing to chance: every shot interval is 2 s, every pause 0.5 s and
// every walk 0.3 s. The boss therefore starts and ends several walks between two shots, and each
// bolt has to match the facing of its own frame.
TEST_F(BossControllerTest, FiresEveryIntervalTheWayItFacesThen) {
    BossController& boss = Boss(0.0f, -4.0f);
    boss.rangeFirerate = {2.0f, 2.0f};
    // Jumps are put off far beyond the end of the run, so they cannot disturb the walking and
    // shooting.
    boss.rangeTimeJump = {100.0f, 100.0f};
    boss.rangeTimeOutMove = {0.5f, 0.5f};
    boss.rangeTimeMove = {0.3f, 0.3f};
    Wake(boss);
    std::vector<float> shotAt;
    std::vector<int> shotDirection;
    float awake = -1.0f;
    std::size_t seen = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The move comes between the first shot and the last, so the same boss has to fire both
        // ways. The second shot is only compared with the boss's own facing, not with the hero's
        // side.
        if (frame == 150) hero->transform().SetPosition({6.0f, hero->transform().position().y, 0});  // now on its right
        engine.RunFrame();
        // The clock starts in the frame that wakes the boss, and that frame already counts as one
        // kFrame below.
        if (awake < 0.0f && boss.isActive) awake = 0.0f;
        if (awake < 0.0f) continue;
        awake += kFrame;
        const auto bolts = Bolts();
        // A shot is recognised by a rise in the number of active bolts, and the newest is taken
        // from the back of the list. This needs earlier bolts to stay out for the whole run, since
        // seen is never lowered.
        if (bolts.size() > seen) {
            ASSERT_EQ(bolts.size(), seen + 1);
            const auto& bolt = *bolts.back()->GetComponent<BossBullet>();
            shotAt.push_back(awake);
            shotDirection.push_back(bolt.speedMove.x > 0.0f ? 1 : -1);
            EXPECT_EQ(bolt.transform().localScale().x, static_cast<float>(shotDirection.back()));
            EXPECT_EQ(boss.baseObjectController->isMoveRight, shotDirection.back() == 1) << "as it faces";
            seen = bolts.size();
        }
    }
    ASSERT_EQ(shotAt.size(), 3u);
    // The timer is checked once a frame: a shot comes in the first frame after it has run
    // out, so each interval is 2 s and up to two frames.
    for (std::size_t i = 0; i < shotAt.size(); ++i) {
        // The tolerance grows with the shot number because the lateness of each interval carries
        // into the next: the third shot may come from 6 s up to 6 s plus 7.5 frames.
        const float shots = static_cast<float>(i + 1);
        EXPECT_GE(shotAt[i], 2.0f * shots);
        EXPECT_LE(shotAt[i], 2.0f * shots + shots * 2.5f * kFrame);
    }
    EXPECT_EQ(shotDirection[0], -1) << "facing the hero on its left";
    EXPECT_EQ(shotDirection[2], 1) << "turned to the hero on its right";
    EXPECT_EQ(Played(SoundController::instance->soundBossBullet), 3);
}

// The timers are set to zero by hand, so each change of state happens in the next frame and no
// drawn duration has to be waited out.
TEST_F(BossControllerTest, StandsFacingTheHeroAfterAWalkAndWalksTowardsItAfterAPause) {
    struct Case {
        const char* name;
        float heroX;
        int towards;
    };
    const Case cases[] = {{"hero on its right", 5.0f, 1}, {"hero on its left", -5.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossController& boss = Boss(0.0f, c.heroX);
        Wake(boss);
        engine.RunFrame();
        ASSERT_TRUE(boss.isActive);
        BaseObjectController& body = *boss.baseObjectController;
        EXPECT_FALSE(boss.isMove) << "it starts standing";
        boss.timeOutMove = 0.0f;  // the pause ends now
        engine.RunFrame();
        EXPECT_TRUE(boss.isMove);
        EXPECT_EQ(body.direction, c.towards);
        // The new timer may already have lost one frame when it is read, hence the kFrame taken
        // off the lower bound.
        EXPECT_GE(boss.timeMove, boss.rangeTimeMove.x - kFrame);
        EXPECT_LE(boss.timeMove, boss.rangeTimeMove.y);
        // Without this turn the boss would already face the hero from its walk, and the facing
        // check below would pass even if ending a walk turned nothing.
        body.SetMoveDirection(-c.towards);  // turned away, say by a wall
        boss.timeMove = 0.0f;               // the walk ends now
        engine.RunFrame();
        EXPECT_FALSE(boss.isMove);
        // A standing boss has direction 0, so the side it faces can only be read from isMoveRight.
        EXPECT_EQ(body.direction, 0) << "standing";
        EXPECT_EQ(body.vectorSpeed.x, 0.0f);
        EXPECT_EQ(body.isMoveRight, c.towards == 1) << "turned to face the hero";
        EXPECT_GE(boss.timeOutMove, boss.rangeTimeOutMove.x - kFrame);
        EXPECT_LE(boss.timeOutMove, boss.rangeTimeOutMove.y);
        // The next case builds its own boss, hero and gameplay, so this stage is cleared and a
        // frame is run before the loop goes round.
        boss.gameObject().SetActive(false);
        hero->gameObject().SetActive(false);
        gameplay->gameObject().Destroy();
        engine.RunFrame();
    }
}

TEST_F(BossControllerTest, TheCastleKeyDealsTenAndFinishesABossOfAtMostTen) {
    struct Case {
        int hitPoints;
        bool dies;
    };
    // The cases sit on both sides of the blow: 10 - 10 = 0 kills, 11 - 10 = 1 does not.
    const Case cases[] = {{1, true}, {10, true}, {11, false}};
    // The hooks are connected before any case calls ItemKey::killBoss.
    GameWiring::ConnectHooks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitPoints);
        BossController& boss = Boss(0.0f, -5.0f);
        Wake(boss);
        engine.RunFrame();
        // killBoss takes no argument, so the boss it strikes has to be the current instance.
        ASSERT_EQ(BossController::instance, &boss);
        boss.healthController->currentHealth = c.hitPoints;
        ItemKey::killBoss();  // what the key does when the hero takes it
        EXPECT_EQ(boss.isDie, c.dies);
        // Health is not clamped at zero: a boss with 1 hit point ends at -9.
        EXPECT_EQ(boss.healthController->currentHealth, c.hitPoints - BossController::kKeyDamage);
        // The boss is destroyed here, not just switched off, and after one more frame the instance
        // must be null so that the next case can register its own.
        boss.gameObject().Destroy();
        hero->gameObject().SetActive(false);
        gameplay->gameObject().Destroy();
        engine.RunFrame();
        EXPECT_EQ(BossController::instance, nullptr);
    }
}

TEST_F(BossControllerTest, IsBuiltForTheWorldBeingPlayedWithWorldTwosTougherAndQuickerToFire) {
    GameWiring::ConnectHooks();
    const BossTuning& worldOne = BossTemplates::kBoss;
    struct Case {
        const char* world;
        int hitPoints;
        Vector2 firerate;
    };
    // World "21" has no underscore and must still get world 2's row, while "8_4" falls back to the
    // same values as world 1.
    const Case cases[] = {
        {"1_4", worldOne.numberHealth, worldOne.rangeFirerate},
        {"2_4", 7, {1.4f, 2.4f}},
        {"21", 7, {1.4f, 2.4f}},                                    // world 2's bonus room
        {"8_4", worldOne.numberHealth, worldOne.rangeFirerate},   // a world without a row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // The world has to be set before Boss() spawns anything: the tuning is already checked on
        // the sleeping boss, before Wake().
        GameData::world = c.world;
        BossController& boss = Boss(0.0f, -5.0f);
        EXPECT_EQ(boss.healthController->numberHealth, c.hitPoints);
        EXPECT_EQ(boss.rangeFirerate, c.firerate);
        Wake(boss);
        engine.RunFrame();
        ASSERT_TRUE(boss.isActive);
        EXPECT_EQ(boss.healthController->currentHealth, c.hitPoints);
        // The first timer is drawn from this world's range on waking and may have run for one
        // frame by now, so world 2 allows 1.4 s less a frame up to 2.4 s.
        EXPECT_GE(boss.timeOutFire, c.firerate.x - kFrame) << "the first shot waits on this world's timer";
        EXPECT_LE(boss.timeOutFire, c.firerate.y);
        ItemKey::killBoss();
        EXPECT_TRUE(boss.isDie) << "the castle key still finishes it";
        boss.gameObject().Destroy();
        hero->gameObject().SetActive(false);
        gameplay->gameObject().Destroy();
        engine.RunFrame();
    }
    const BossTuning worldTwo = BossTemplates::BossFor(2);
    EXPECT_GT(worldTwo.numberHealth, worldOne.numberHealth);
    EXPECT_LT(worldTwo.rangeFirerate.x, worldOne.rangeFirerate.x);
    EXPECT_LT(worldTwo.rangeFirerate.y, worldOne.rangeFirerate.y);
    // A tougher boss must stay within one blow of the key: 7 hit points against 10 damage. Raising
    // world 2's health above kKeyDamage would let it survive the key.
    EXPECT_LE(worldTwo.numberHealth, BossController::kKeyDamage);
}

}  // namespace
}  // namespace game
