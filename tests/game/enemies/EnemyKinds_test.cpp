// What each kind of enemy of the catalogue does beyond walking: the plant sinks into its pipe
// and comes back, the fish leaps from its pit and drops back, the spiked tortoise turns at
// ledges and cannot be stomped, and the enemies without a death leap vanish when killed.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "EnemyStage.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using engine::GameObject;

using EnemyKindsTest = testing_support::EnemyStage;

TEST_F(EnemyKindsTest, ThePlantSinksWhollyIntoItsPipeWaitsAndComesBack) {
    Zone({0, 1, 0}, {10, 6});
    const PlantTuning& tuning = EnemyTemplates::kPlant;
    // Standing on the pipe's mouth at y = 0.
    GameObject& plant = Enemy("plant", 0.0f, tuning.boxSize.y);
    const float placed = plant.transform().position().y;
    // Enemy() puts the box's centre half its height above the floor line, so positions here are
    // centres and the top edge is half a box higher.
    float lowest = placed;
    int hiddenFrames = 0;
    // end.y is negative, a path downwards from the starting place. With a depth of 1 and a speed
    // of 0.5, for example, one leg takes 2 s, or 100 frames of the stage's 0.02 s clock.
    const int legFrames = static_cast<int>(-tuning.end.y / tuning.speedMove / 0.02f);
    // One round is down, wait, up, wait. Running exactly that long lets the last position be
    // compared with the first.
    const int cycle = 2 * legFrames + static_cast<int>((tuning.delayStart + tuning.delayEnd) / 0.02f);
    for (int frame = 0; frame < cycle; ++frame) {
        engine.RunFrame();
        const float top = plant.transform().position().y + tuning.boxSize.y * 0.5f;
        lowest = std::min(lowest, plant.transform().position().y);
        if (top < kFloorTop) ++hiddenFrames;
    }
    EXPECT_NEAR(lowest - placed, tuning.end.y, 0.03f) << "down by its path";
    // The count must exceed the wait alone because the top is also below the mouth at the end of
    // the way down and the start of the way up.
    EXPECT_GT(hiddenFrames, static_cast<int>(tuning.delayEnd / 0.02f)) << "wholly below the mouth while it waits";
    EXPECT_NEAR(plant.transform().position().y, placed, 0.03f) << "back out after one round";
    EXPECT_NEAR(plant.GetComponent<engine::BoxCollider2D>()->offset().x, tuning.offsetX, 1e-6f)
        << "over the middle of the two-cell pipe";
}

TEST_F(EnemyKindsTest, TheFishLeapsHighFromItsPitAndDropsBack) {
    Zone({0, 1, 0}, {10, 12});
    const FishTuning& tuning = EnemyTemplates::kFish;
    GameObject& fish = Enemy("fish", 0.0f, tuning.boxSize.y);
    const float placed = fish.transform().position().y;
    float highest = placed;
    float leftmost = 0.0f;
    int frames = 0;
    // Rise and fall each take startSpeed.y / -gravity seconds, hence the factor 2. The 10 spare
    // frames let the fish land, and must fit in its wait before the next leap.
    const int limit = static_cast<int>((tuning.delayStart + 2.0f * tuning.startSpeed.y / -tuning.gravity) / 0.02f) + 10;
    for (; frames < limit; ++frames) {
        engine.RunFrame();
        highest = std::max(highest, fish.transform().position().y);
        leftmost = std::min(leftmost, fish.transform().position().x);
    }
    // Peak height of a throw is v² / 2g: a speed of 10 under a gravity of -20 would give 100 / 40
    // = 2.5 units.
    const float expected = tuning.startSpeed.y * tuning.startSpeed.y / (2.0f * -tuning.gravity);
    EXPECT_NEAR(highest - placed, expected, 0.1f);
    // No hero is created in this test, so the fish drifts left without one to aim at.
    EXPECT_LT(leftmost, -1.0f) << "towards the hero";
    // The tolerance is far smaller than one frame of falling, so this holds only if the fish is
    // set back on its starting point and not left where its last step ended.
    EXPECT_NEAR(fish.transform().position().y, placed, 1e-4f) << "back in its pit, waiting";
    EXPECT_TRUE(fish.activeSelf());
}

TEST_F(EnemyKindsTest, TheSpikedTortoiseKeepsToItsPlatformAndLandingOnItHurts) {
    Floor(-1.5f, 1.5f);
    Zone({0, 1, 0}, {10, 6});
    GameObject& spiked = Enemy("tortoisePoison", 0.0f, EnemyTemplates::kTortoisePoison.boxSize.y);
    auto& enemy = *spiked.GetComponent<BaseEnemyController>();
    float leftmost = 0.0f;
    float rightmost = 0.0f;
    // 500 frames are 10 s, enough to visit both ends of the 3-unit floor.
    for (int frame = 0; frame < 500; ++frame) {
        engine.RunFrame();
        leftmost = std::min(leftmost, spiked.transform().position().x);
        rightmost = std::max(rightmost, spiked.transform().position().x);
    }
    EXPECT_TRUE(spiked.activeSelf()) << "it never walked off";
    EXPECT_GT(leftmost, -1.5f);
    EXPECT_LT(rightmost, 1.5f);
    EXPECT_LT(leftmost, -1.0f) << "but went to both ends";
    EXPECT_GT(rightmost, 1.0f);

    // The hero is added only after the walk, above wherever the tortoise has got to, and falls
    // onto it.
    CharacterController& hero = Hero({spiked.transform().position().x, 0.48f + 0.2f, 0});
    for (int frame = 0; frame < 30 && !hero.isDie; ++frame) engine.RunFrame();
    EXPECT_TRUE(hero.isDie) << "its spikes hurt whoever lands on it";
    // Still alive, so the landing did not count as a stomp.
    EXPECT_FALSE(enemy.isDie);
}

struct VanishCase {
    const char* field;
    float boxHeight;
};

TEST_F(EnemyKindsTest, APlantOrFishThatIsKilledVanishesAtOnce) {
    Zone({0, 1, 0}, {10, 6});
    for (const VanishCase c :
         {VanishCase{"plant", EnemyTemplates::kPlant.boxSize.y}, VanishCase{"fish", EnemyTemplates::kFish.boxSize.y}}) {
        SCOPED_TRACE(c.field);
        GameObject& enemy = Enemy(c.field, 0.0f, c.boxHeight);
        engine.RunFrame();
        auto* drawing = enemy.transform().Find("Sprite")->gameObject().GetComponent<engine::SpriteRenderer>();
        // Checked while it is alive, so that the disabled drawing after the hit is known to come
        // from the death.
        ASSERT_TRUE(drawing->enabled());
        enemy.GetComponent<EnemyHealth>()->TakeDamage(1, &engine.CreateObject("shot"));
        // The drawing follows the animator's state in a frame update, so the death needs one frame
        // to show.
        engine.RunFrame();
        EXPECT_TRUE(enemy.GetComponent<BaseEnemyController>()->isDie);
        EXPECT_FALSE(drawing->enabled());
        EXPECT_FALSE(enemy.GetComponent<engine::BoxCollider2D>()->enabled()) << "nothing left to touch";
        // Both cases spawn at x = 0, so the first enemy is cleared away before the second arrives.
        enemy.SetActive(false);
    }
    // The recorded sounds are not cleared between the cases, so this is one death sound for each.
    EXPECT_EQ(Played("enemy_die"), 2);
}

}  // namespace
}  // namespace game
