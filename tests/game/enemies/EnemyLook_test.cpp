// An enemy's drawing from its animator: walk frames at their rate while it moves sideways,
// the first (or resting) picture while it stands, the air picture while it rises or falls,
// and the dead look once "Die" is set.
#include "game/enemies/EnemyLook.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace game
