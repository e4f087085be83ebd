// The fire chain: its bar turns from the start, but its fireballs keep their fixed upright
// orientation only once the activation zone has touched the chain.
#include "game/enemies/FireballChain.h"

#include <cmath>
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class FireballChainTest : public testing_support::HazardStage {
protected:
    // The world angle about z of a fireball, in (-180, 180].
    static float WorldAngle(const engine::Transform& fireball) {
        float angle = std::fmod(fireball.eulerAngles().z, 360.0f);
        if (angle > 180.0f) angle -= 360.0f;
        if (angle <= -180.0f) angle += 360.0f;
        return angle;
    }
};

TEST_F(FireballChainTest, FireballsStayUprightOnlyOnceTheZoneHasTouchedTheChain) {
    engine::GameObject& root = Spawn(CatalogueTemplates::PathOf("templateFireChain"), {0, 1, 0});
    auto* chain = root.GetComponentInChildren<FireballChain>();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->child.size(), static_cast<std::size_t>(HazardTemplates::kFireChain.links));
    engine::Transform& last = *chain->child.back();
    const Vector3 startTip = last.position();
    RunSeconds(1.0f);
    EXPECT_FALSE(chain->isMove);
    EXPECT_GT((last.position() - startTip).Magnitude(), 0.5f) << "the bar turns about its base";
    EXPECT_NEAR(WorldAngle(last), -60.0f, 1.0f) << "asleep, the fireballs turn with the bar";

    Zone({0, 1, 0}, {10, 10});
    engine.RunFrames(2);
    EXPECT_TRUE(chain->isMove);
    for (int second = 0; second < 4; ++second) {
        RunSeconds(1.0f);
        for (const engine::Transform* fireball : chain->child) EXPECT_NEAR(WorldAngle(*fireball), 0.0f, 0.01f);
    }
    const float radius = (last.position() - root.transform().position()).Magnitude();
    EXPECT_NEAR(radius,
                HazardTemplates::kFireChain.linkSpacing * static_cast<float>(HazardTemplates::kFireChain.links - 1),
                1e-3f)
        << "still circling at the end of its bar";
}

}  // namespace
}  // namespace game
