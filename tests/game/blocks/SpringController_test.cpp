// The spring: the real hero dropping onto it sets off "Active", the spring's box rests for
// half a second, and the animation's "PumpUp" launches the hero at one and a half times
// its jump speed with one jump left.
#include "game/blocks/SpringController.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/Collider2D.h"
#include "tests/game/blocks/BlockFixture.h"

namespace game {
namespace {

class SpringControllerTest : public testing_support::BlockTest {
protected:
    SpringController& Spring(float x) {
        engine::GameObject* spring =
            engine().pool().Spawn(CatalogueTemplates::PathOf("templateSpring"), {x, kGroundTop + 0.28f, 0.0f});
        EXPECT_NE(spring, nullptr);
        return *spring->GetComponent<SpringController>();
    }
};

TEST_F(SpringControllerTest, AHeroLandingOnItIsLaunchedByTheActiveAnimation) {
    Play(-3.0f);
    SpringController& spring = Spring(0.0f);
    PastResetGrace();
    hero->transform().SetPosition({0.0f, 1.5f, -5.0f});
    int frames = 0;
    while (spring.box->enabled() && frames < 200) {
        engine().RunFrame();
        ++frames;
    }
    ASSERT_FALSE(spring.box->enabled()) << "the hero never reached the spring";
    EXPECT_EQ(spring.objectController, body);
    EXPECT_EQ(spring.animator->TriggerCount("Active"), 1);
    EXPECT_EQ(Played("spring"), 0);

    float fastestUp = 0.0f;
    float boxRested = 0.0f;
    for (int i = 0; i < 100 && !spring.box->enabled(); ++i) {
        engine().RunFrame();
        boxRested += kFrame;
        fastestUp = std::max(fastestUp, body->vectorSpeed.y);
        if (body->vectorSpeed.y > 0.0f) {
            EXPECT_EQ(body->numberJumpLeft, 1);
        }
    }
    EXPECT_FLOAT_EQ(fastestUp, SpringController::kLaunch * body->jumpSpeed);
    EXPECT_NEAR(boxRested, SpringController::kBoxRest, kFrame + 1e-4f);
    EXPECT_EQ(Played("spring"), 1) << "the sound comes as the box wakes";
    EXPECT_EQ(spring.animator->TriggerCount("Active"), 1) << "one landing, one launch";
}

TEST_F(SpringControllerTest, OnlyTheHerosLayerSetsItOffAndPumpUpWithoutABodyDoesNothing) {
    Play(-3.0f);
    SpringController& spring = Spring(0.0f);
    engine::GameObject& stone = engine().CreateObject("stone");
    stone.SetLayer(GameLayers::kItem);
    stone.transform().SetPosition({0.0f, 0.45f, 0.0f});
    auto& box = stone.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({0.3f, 0.1f});
    RunSeconds(0.2f);
    EXPECT_EQ(spring.animator->TriggerCount("Active"), 0);
    EXPECT_TRUE(spring.box->enabled());
    spring.animator->RaiseEvent("PumpUp");  // no body has touched it: the standing hero stays put
    EXPECT_EQ(spring.objectController, nullptr);
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 0.0f);
}

}  // namespace
}  // namespace game
