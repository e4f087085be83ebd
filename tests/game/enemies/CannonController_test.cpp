// The cannon fires at the hero while the hero is in its field of fire: a full interval after
// the hero comes in range, towards the hero's side (left when level with it), flashing the
// muzzle on that side; it stops when the hero leaves and starts its interval afresh on return.
#include "game/enemies/CannonController.h"

#include <gtest/gtest.h>

#include "game/enemies/BulletCannon.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class CannonControllerTest : public testing_support::HazardStage {
protected:
    // The cannon's origin goes 0.28 above the floor. The case with the hero on top uses twice
    // that, 0.56, as the height of the hero's feet.
    CannonController& Cannon(float x) {
        engine::GameObject& object = Spawn(CatalogueTemplates::PathOf("templateCannon"), {x, kFloorTop + 0.28f, 0});
        return *object.GetComponent<CannonController>();
    }
    std::vector<engine::GameObject*> Balls() { return Active(std::string(HazardTemplates::kCannonBall)); }
};

TEST_F(CannonControllerTest, FiresTowardsTheHeroAFullIntervalAfterItComesInRange) {
    struct Case {
        const char* name;
        Vector3 heroFeet;
        int direction;
    };
    const Case cases[] = {
        {"hero to the right", {3.0f, kFloorTop, 0}, 1},
        {"hero to the left", {-3.0f, kFloorTop, 0}, -1},
        {"hero level with it, standing on it", {0.0f, kFloorTop + 0.56f, 0}, -1},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController& player = Hero(c.heroFeet);
        CannonController& cannon = Cannon(0.0f);
        const float interval = HazardTemplates::kCannon.timeSpawnBullet;
        // Stops 0.1 s short of the interval. The 0.2 s run further down then ends 0.1 s past it,
        // which leaves room for the few frames the cannon may need to notice the hero.
        RunSeconds(interval - 0.1f);
        EXPECT_TRUE(cannon.isActive) << "the hero is in range";
        EXPECT_TRUE(Balls().empty()) << "no shot before a full interval";
        EXPECT_EQ(Played(SoundController::instance->soundCannon), 0);
        RunSeconds(0.2f);
        ASSERT_EQ(Balls().size(), 1u);
        const auto& ball = *Balls().front()->GetComponent<BulletCannon>();
        EXPECT_EQ(ball.vectorSpeed.x, HazardTemplates::kCannonBallTuning.speed * static_cast<float>(c.direction));
        EXPECT_EQ(cannon.effectRight->activeSelf(), c.direction == 1);
        EXPECT_EQ(cannon.effectLeft->activeSelf(), c.direction == -1);
        EXPECT_EQ(Played(SoundController::instance->soundCannon), 1);
        // The shot was fired shortly before this point, so waiting one whole flash time from here
        // is sure to outlast the flash.
        RunSeconds(HazardTemplates::kCannon.flashTime);
        EXPECT_FALSE(cannon.effectRight->activeSelf() || cannon.effectLeft->activeSelf()) << "the flash is a blink";

        // All cases share one engine. A cannon or ball left active would break the next case's
        // check for no early shot, and an uncleared sound list would start its count at 1.
        cannon.gameObject().SetActive(false);
        player.gameObject().SetActive(false);
        for (engine::GameObject* left : Balls()) left->SetActive(false);
        gameplay->gameObject().Destroy();
        device->played.clear();
    }
}

TEST_F(CannonControllerTest, StopsWhenTheHeroLeavesItsRangeAndStartsAfreshOnReturn) {
    Floor();
    CharacterController& player = Hero({3.0f, kFloorTop, 0});
    CannonController& cannon = Cannon(0.0f);
    const float interval = HazardTemplates::kCannon.timeSpawnBullet;
    // Half the interval is used up first, so that a countdown merely resumed on return could be
    // told from a fresh one.
    RunSeconds(interval * 0.5f);
    ASSERT_TRUE(cannon.isActive);
    const Vector3 away{HazardTemplates::kCannon.rangeSize.x, 0.3f, 0};
    player.transform().SetPosition(away);
    RunSeconds(0.1f);
    EXPECT_FALSE(cannon.isActive) << "out of range";
    // Only about half the interval was left, so a countdown still running out of range would fire
    // during this wait.
    RunSeconds(interval);
    EXPECT_TRUE(Balls().empty());
    player.transform().SetPosition({3.0f, 0.3f, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(cannon.isActive);
    // timeOut counts down. Started afresh it has lost only the 0.1 s just run, while a resumed one
    // would be below half the interval. Two frames of slack cover the delay in noticing the hero.
    EXPECT_NEAR(cannon.timeOut, interval - 0.1f, 2 * kFrame) << "the interval starts again";
}

}  // namespace
}  // namespace game
