// The break effect of a brick: fragments thrown under gravity, fading one step per fragment
// once their time at full colour is over, back to the pool after its time, and put back
// whole on the next spawn.
#include "game/blocks/BreakBlockController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "game/blocks/BlockTemplates.h"
#include "game/blocks/BreakBlock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float kFrame = 0.02f;

struct BreakBlockControllerTest : testing::Test {
    void SetUp() override { BlockTemplates::Register(engine); }

    engine::GameObject& Spawn(engine::Vector3 at = {1.0f, 2.0f, 0.0f}) {
        engine::GameObject* effect = engine.pool().Spawn(std::string(BlockTemplates::kBreakBlockLight), at);
        EXPECT_NE(effect, nullptr);
        return *effect;
    }
    static float Alpha(engine::GameObject& effect, int child) {
        return effect.transform().GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>()->color.a;
    }

    engine::Engine engine{std::make_unique<engine::VirtualClock>(kFrame)};
};

TEST_F(BreakBlockControllerTest, FragmentsFlyUnderGravityFromTheirQuarters) {
    engine::GameObject& effect = Spawn();
    const BreakEffectTuning& tuning = BlockTemplates::kBreakLight;
    ASSERT_EQ(effect.transform().childCount(), 4);
    const engine::Transform& first = *effect.transform().GetChild(0);
    EXPECT_EQ(first.position(), (engine::Vector3{1.0f - 0.14f, 2.0f + 0.14f, 0.0f}));
    engine.RunFrames(10);
    // Explicit steps: position by the speed, then the speed by gravity.
    const float t = 10 * kFrame;
    const engine::Vector2 v = tuning.fragmentSpeed[0];
    const float expectedY = 2.14f + v.y * t + tuning.gravity * kFrame * kFrame * (9 * 10 / 2.0f);
    EXPECT_NEAR(first.position().x, 0.86f + v.x * t, 1e-4f);
    EXPECT_NEAR(first.position().y, expectedY, 1e-4f);
    EXPECT_NEAR(first.gameObject().GetComponent<BreakBlock>()->speed.y, v.y + tuning.gravity * t, 1e-4f);
}

TEST_F(BreakBlockControllerTest, FourFragmentsFadeFourStepsAFrameTheLastFaintestAndTheGroupGoesBackToThePool) {
    engine::GameObject& effect = Spawn();
    auto& controller = *effect.GetComponent<BreakBlockController>();
    controller.speedColor = 1.0f;
    const BreakEffectTuning& tuning = BlockTemplates::kBreakLight;
    // Full colour while the fragments are fresh.
    for (float t = 0.0f; t < tuning.timeTransperant - kFrame; t += kFrame) engine.RunFrame();
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha(effect, i), 1.0f);
    while (Alpha(effect, 0) == 1.0f) engine.RunFrame();
    // In every fading frame fragment k is k steps fainter than the first.
    int fadingFrames = 0;
    while (Alpha(effect, 3) > 0.0f && fadingFrames < 100) {
        for (int i = 1; i < 4; ++i)
            EXPECT_NEAR(Alpha(effect, i), Alpha(effect, 0) - static_cast<float>(i) * kFrame, 1e-5f);
        engine.RunFrame();
        ++fadingFrames;
    }
    // A quarter of a second: 12 or 13 frames of 0.02 s at four steps each.
    EXPECT_NEAR(static_cast<float>(fadingFrames) * kFrame, 0.25f, 2 * kFrame);
    EXPECT_TRUE(effect.activeSelf()) << "still out until its time is up";
    for (int i = 0; i < 100 && effect.activeSelf(); ++i) engine.RunFrame();
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_EQ(engine.pool().IdleCount(std::string(BlockTemplates::kBreakBlockLight)), 1);
}

TEST_F(BreakBlockControllerTest, ASecondSpawnPutsTheFragmentsBackWholeAndOpaque) {
    engine::GameObject& effect = Spawn();
    const engine::Vector3 start = effect.transform().GetChild(2)->localPosition();
    const engine::Vector2 speed = effect.transform().GetChild(2)->gameObject().GetComponent<BreakBlock>()->speed;
    engine.RunFrames(100);
    ASSERT_FALSE(effect.activeSelf());
    engine::GameObject& again = Spawn({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(&again, &effect) << "the pooled instance is reused";
    EXPECT_EQ(again.transform().GetChild(2)->localPosition(), start);
    EXPECT_EQ(again.transform().GetChild(2)->gameObject().GetComponent<BreakBlock>()->speed, speed);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Alpha(again, i), 1.0f);
    EXPECT_EQ(again.GetComponent<BreakBlockController>()->color, engine::Color::White());
}

}  // namespace
}  // namespace game
