// The hero's numbers do what their comments promise: a quick jump that clears four cells and
// carries a running hero over a three-cell gap.
#include "game/player/HeroTuning.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

constexpr float kCell = 0.56f;

class HeroTuningTest : public testing_support::HeroTest {};

TEST_F(HeroTuningTest, AFullJumpPeaksAfterFourTenthsOfASecondAboveFourCells) {
    const HeroTuning tuning;
    EXPECT_NEAR(tuning.jumpSpeed / -tuning.gravity, 0.4f, 0.01f);
    Hero();
    const float standing = hero->transform().position().y;
    input->Jump();
    float highest = standing;
    int framesToApex = 0;
    for (int frame = 1; frame < 100; ++frame) {
        engine().RunFrame();
        const float y = hero->transform().position().y;
        if (y > highest) {
            highest = y;
            framesToApex = frame;
        }
        if (body->isColidingBottom) break;
    }
    EXPECT_GT(highest - standing, 4 * kCell);
    EXPECT_LT(highest - standing, 5 * kCell);
    EXPECT_NEAR(static_cast<float>(framesToApex) * kFrame, 0.4f, 0.03f);
    EXPECT_NEAR(hero->transform().position().y, standing, 1e-3f) << "back on the ground";
}

TEST_F(HeroTuningTest, ARunningJumpClearsAThreeCellGap) {
    // Ground up to x = 0, a gap of three cells, ground again.
    engine().scenes().activeScene().Find("ground")->Destroy();
    engine().RunFrame();
    Ground(-20.0f, 0.0f);
    Ground(3 * kCell, 20.0f);
    Hero(-2.0f);
    input->SetMoveDirection(1);
    float lowest = hero->transform().position().y;
    bool jumped = false;
    for (int frame = 0; frame < 200; ++frame) {
        // Jump as the front of the box reaches the edge.
        if (!jumped && hero->transform().position().x + body->boxSize.x * 0.5f >= 0.0f) {
            input->Jump();
            jumped = true;
        }
        engine().RunFrame();
        lowest = std::min(lowest, hero->transform().position().y);
        if (jumped && body->isColidingBottom) break;
    }
    ASSERT_TRUE(jumped);
    EXPECT_TRUE(body->isColidingBottom);
    EXPECT_GT(hero->transform().position().x - body->boxSize.x * 0.5f, 3 * kCell) << "landed beyond the gap";
    EXPECT_GT(lowest, kGroundTop) << "never dropped into the gap";
    EXPECT_FALSE(hero->isDie);
}

}  // namespace
}  // namespace game
