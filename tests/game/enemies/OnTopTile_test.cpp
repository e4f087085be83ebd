// The bump above a knocked block: an enemy standing there is stopped and tossed up at 4, and
// 0.1 s later loses one hit point to the bump, which then goes back to the pool.
#include "game/enemies/OnTopTile.h"

#include <gtest/gtest.h>

#include "game/blocks/BlockTemplates.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class OnTopTileTest : public testing_support::HazardStage {};

TEST_F(OnTopTileTest, AnEnemyOnTheBumpedBlockIsTossedUpAndHurtATenthOfASecondLater) {
    struct Case {
        const char* name;
        int hitPoints;
        bool dies;
    };
    const Case cases[] = {
        {"one hit point: knocked out", 1, true},
        {"two hit points: one left", 2, false},
    };
    BlockTemplates::Register(engine);
    Floor();
    Zone({0, 2, 0}, {20, 10});
    const Vector3 block{0, kFloorTop + 0.84f, 0};  // a block one cell up in the air
    Solid(block, {0.56f, 0.56f});
    const float blockTop = block.y + 0.28f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float half = EnemyTemplates::kMushroom.boxSize.y * 0.5f;
        engine::GameObject& enemy = Spawn(CatalogueTemplates::PathOf("mushroom"), {0, blockTop + half + 0.01f, 0});
        RunSeconds(0.1f);  // awake and walking on the block
        auto& controller = *enemy.GetComponent<BaseEnemyController>();
        auto& health = *enemy.GetComponent<EnemyHealth>();
        auto& body = *enemy.GetComponent<BaseObjectController>();
        ASSERT_TRUE(controller.isActive);
        ASSERT_NE(body.direction, 0);
        health.currentHealth = c.hitPoints;

        // The knocked block leaves its bump, which the bump of this kind acts through.
        engine::GameObject& bump = Spawn(std::string(BlockTemplates::kEffectOnTop), block);
        ASSERT_NE(bump.GetComponent<OnTopTile>(), nullptr) << "the bump template carries the toss";
        engine.RunFrame();
        EXPECT_GT(body.vectorSpeed.y, 3.5f) << "tossed up at 4";
        EXPECT_EQ(body.direction, 0) << "it stops walking";
        EXPECT_EQ(health.currentHealth, c.hitPoints) << "not hurt yet";
        RunSeconds(OnTopTile::kDamageDelay - 2 * kFrame);
        EXPECT_EQ(health.currentHealth, c.hitPoints);
        RunSeconds(3 * kFrame);
        EXPECT_EQ(health.currentHealth, c.hitPoints - 1);
        EXPECT_EQ(controller.isDie, c.dies);
        EXPECT_FALSE(bump.activeSelf()) << "the bump is back in the pool";

        enemy.Destroy();
        engine.RunFrame();
    }
}

}  // namespace
}  // namespace game
