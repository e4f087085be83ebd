// The cannon ball: unarmed for its first 0.2 s it passes through a wall close to the cannon,
// then ends at the next wall with its burst; a hero on a ledge above its path (at rest) stomps
// an armed ball and bounces, and the ball drops out of the air keeping its sideways speed
// until it falls out of the map; an unarmed ball under the hero is not stomped.
#include "game/enemies/BulletCannon.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class BulletCannonTest : public testing_support::HazardStage {
protected:
    BulletCannon& Fire(Vector3 at, int direction) {
        auto& ball = *Spawn(std::string(HazardTemplates::kCannonBall), at).GetComponent<BulletCannon>();
        ball.StartMove(direction);
        return ball;
    }
    static bool Pooled(const BulletCannon& ball) { return !ball.gameObject().activeSelf(); }
    std::size_t Bursts() { return Active(std::string(HazardTemplates::kBurst)).size(); }
};

TEST_F(BulletCannonTest, AWallWithinTheUnarmedFlightIsPassedAndTheNextOneEndsTheBall) {
    const float speed = HazardTemplates::kCannonBallTuning.speed;
    // A thin wall the ball reaches within 0.2 s, and one further on whose face is at x = 2.
    Solid({0.3f, 1.0f, 0}, {0.1f, 2.0f});
    Solid({2.5f, 1.0f, 0}, {1.0f, 2.0f});
    BulletCannon& ball = Fire({0, 1.0f, 0}, 1);
    float endedAt = -1.0f;
    for (int frame = 0; frame < 100 && endedAt < 0; ++frame) {
        const float x = ball.transform().position().x;
        engine.RunFrame();
        if (Pooled(ball)) endedAt = x;
    }
    ASSERT_GT(endedAt, 0.35f) << "it flew on past the near wall";
    // It ends once its front ray (half its width and 0.1 more) reaches the far wall's face.
    const float reach = ball.horizontalLength;
    EXPECT_GE(endedAt + speed * kFrame + reach, 2.0f);
    EXPECT_LE(endedAt + reach, 2.0f + speed * kFrame);
    EXPECT_EQ(Bursts(), 1u);
    EXPECT_FALSE(ball.isActive);
}

TEST_F(BulletCannonTest, AHeroAboveAnArmedBallStompsItAndTheBallDrops) {
    struct Case {
        const char* name;
        float startX;  // the ball flies right from here under the hero at x = 0
        bool stomped;
    };
    const Case cases[] = {
        {"armed before it reaches the hero", -1.5f, true},
        {"unarmed while under the hero", 0.0f, false},
    };
    // A ledge whose top is at y = 1; the ball passes under it.
    Solid({0, 0.95f, 0}, {1.0f, 0.1f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterController& player = Hero({0, 1.0f, 0});
        engine.RunFrames(10);  // settled on the ledge
        ASSERT_EQ(player.baseObjectController->vectorSpeed.y, 0.0f);
        engine::ScopedLogCapture log;
        BulletCannon& ball = Fire({c.startX, 0.75f, 0}, 1);
        bool bounced = false;
        for (int frame = 0; frame < 60 && !ball.isDrop; ++frame) {
            engine.RunFrame();
            bounced = bounced || player.baseObjectController->vectorSpeed.y > 0.0f;
        }
        EXPECT_EQ(ball.isDrop, c.stomped);
        EXPECT_EQ(bounced || player.baseObjectController->vectorSpeed.y > 0.0f, c.stomped) << "the hero bounces";
        EXPECT_EQ(log.Contains("Stomp Player"), c.stomped);
        EXPECT_FALSE(player.isDie);
        if (c.stomped) {
            const float vy = ball.vectorSpeed.y;
            engine.RunFrame();
            EXPECT_NEAR(ball.vectorSpeed.y, vy + ball.gravity * kFrame, 1e-4f) << "falls at -20";
            EXPECT_EQ(ball.vectorSpeed.x, HazardTemplates::kCannonBallTuning.speed) << "keeps its sideways speed";
            float lowest = ball.transform().position().y;
            for (int frame = 0; frame < 300 && !Pooled(ball); ++frame) {
                lowest = ball.transform().position().y;
                engine.RunFrame();
            }
            EXPECT_TRUE(Pooled(ball));
            EXPECT_LT(lowest, -9.0f) << "it went on falling until it left the map";
            EXPECT_LT(ball.transform().position().y, BulletCannon::kFallOutY);
        }
        ball.gameObject().SetActive(false);
        player.gameObject().SetActive(false);
        gameplay->gameObject().Destroy();
    }
}

}  // namespace
}  // namespace game
