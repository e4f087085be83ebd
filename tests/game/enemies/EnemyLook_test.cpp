// An enemy's drawing from its animator: walk frames at their rate while it moves sideways,
// the first (or resting) picture while it stands, the air picture while it rises or falls,
// and the dead look once "Die" is set.
#include "game/enemies/EnemyLook.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

struct EnemyLookTest : testing::Test {
    engine::Engine engine{std::make_unique<engine::VirtualClock>(0.05)};  // 20 frames a second
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    EnemyLook* look = nullptr;

    void SetUp() override {
        engine::GameObject& enemy = engine.CreateObject("enemy");
        enemy.SetActive(false);
        animator = &enemy.AddComponent<engine::Animator>();
        sprite = &enemy.AddComponent<engine::SpriteRenderer>();
        look = &enemy.AddComponent<EnemyLook>();
        look->animator = animator;
        look->frames = {"walk1", "walk2"};
        look->framesPerSecond = 5.0f;  // each frame for 4 of the test's frames
        look->idleSprite = "rest";
        look->airSprite = "air";
        look->dieSprite = "flat";
        enemy.SetActive(true);
    }

    std::vector<std::string> Shown(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame();
            shown.push_back(sprite->enabled() ? sprite->sprite() : "(hidden)");
        }
        return shown;
    }
};

TEST_F(EnemyLookTest, WalkFramesSwapAtTheirRateOnlyWhileMovingSideways) {
    EXPECT_EQ(Shown(3), (std::vector<std::string>{"rest", "rest", "rest"}));
    animator->SetFloat("SpeedX", 1.2f);
    EXPECT_EQ(Shown(10), (std::vector<std::string>{"walk1", "walk1", "walk1", "walk2", "walk2", "walk2", "walk2",
                                                   "walk1", "walk1", "walk1"}));
    animator->SetFloat("SpeedY", -3.0f);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"air", "air"}));
    animator->SetFloat("SpeedY", 0.0f);
    animator->SetFloat("SpeedX", 0.0f);
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"rest"}));
}

struct DeadCase {
    const char* name;
    std::string dieSprite;
    bool flipOnDie;
    bool hideOnDie;
    std::string shown;
    bool flipped;
};

TEST_F(EnemyLookTest, TheDeadLookFollowsDie) {
    const DeadCase cases[] = {
        {"another picture", "flat", false, false, "flat", false},
        {"the last picture upside down", "", true, false, "rest", true},
        {"nothing at all", "", false, true, "(hidden)", false},
    };
    for (const DeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        look->dieSprite = c.dieSprite;
        look->flipOnDie = c.flipOnDie;
        look->hideOnDie = c.hideOnDie;
        animator->SetBool("Die", false);
        Shown(1);  // standing: the resting picture
        animator->SetBool("Die", true);
        EXPECT_EQ(Shown(1).back(), c.shown);
        EXPECT_EQ(sprite->flipY, c.flipped);
    }
    animator->SetBool("Die", false);
    EXPECT_EQ(Shown(1).back(), "rest") << "alive again: drawn and upright";
    EXPECT_FALSE(sprite->flipY);
}

TEST_F(EnemyLookTest, PlantsAndWingsCycleWhileStillAndFrozenTimeHoldsTheFrame) {
    look->animateWhileStill = true;
    look->idleSprite.clear();
    EXPECT_EQ(Shown(5), (std::vector<std::string>{"walk1", "walk1", "walk1", "walk2", "walk2"}));
    engine.time().SetTimeScale(0.0f);
    EXPECT_EQ(Shown(8), std::vector<std::string>(8, "walk2"));
}

// The look's own remainder must give the library's bits for every time it can meet, as the
// frame shown (and a replay) depends on it.
TEST(EnemyLookWrapCycle, MatchesTheLibraryRemainderToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float time;
        float cycle;
    };
    std::vector<Case> cases = {
        {0.0f, 0.5f},   {-0.0f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}, {1.0f, 0.5f},
        {1.25f, 0.5f},  {-0.25f, 0.5f}, {-0.75f, 0.5f}, {std::nextafter(1.0f, 0.0f), 0.5f},
        {std::nextafter(0.5f, 0.0f), 0.5f}, {std::nextafter(0.5f, 1.0f), 0.5f}, {tiny, 0.5f}, {0.3f, tiny},
        {inf, 0.5f},    {-inf, 0.5f},  {nan, 0.5f},   {0.3f, inf},   {0.3f, nan},   {0.3f, 0.0f},
        {0.3f, -0.5f},  {0.7f, -0.5f}, {-0.7f, -0.5f}, {3.0e38f, 2.0e38f}, {0.1f + 0.3f, 0.4f},
    };
    // A walk cycle at 60 frames a second, as the game runs it, and one at an uneven rate.
    for (const float cycle : {0.5f, 2.0f / 3.0f}) {
        float time = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            cases.push_back({time + 1.0f / 60.0f, cycle});
            time = std::fmod(time + 1.0f / 60.0f, cycle);
        }
    }
    for (const Case& c : cases) {
        const float expected = std::fmod(c.time, c.cycle);
        const float wrapped = EnemyLook::WrapCycle(c.time, c.cycle);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(wrapped)) << c.time << " mod " << c.cycle;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(wrapped), std::bit_cast<std::uint32_t>(expected))
                << c.time << " mod " << c.cycle << ": " << wrapped << " instead of " << expected;
        }
    }
}

}  // namespace
}  // namespace game
