// The boss's bolt vanishes with its burst at a wall or once more than 5 units behind the
// view's left border, and a bolt that touches the hero hurts it once and vanishes.
#include "game/enemies/BossBullet.h"

#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/level/MapLoader.h"
#include "tests/game/enemies/HazardStage.h"

namespace game {
namespace {

using engine::Vector3;

class BossBulletTest : public testing_support::HazardStage {
protected:
    BossBullet& Fire(Vector3 at, int direction) {
        auto& bolt = *Spawn(std::string(BossTemplates::kBossBolt), at).GetComponent<BossBullet>();
        bolt.Init(direction);
        return bolt;
    }
    static bool Pooled(const BossBullet& bolt) { return !bolt.gameObject().activeSelf(); }
    std::size_t Bursts() { return Active(std::string(HazardTemplates::kBurst)).size(); }
    // Runs until the bolt is back in the pool; answers where it was in its last frame out.
    float FlyUntilPooled(const BossBullet& bolt, int frames) {
        float x = bolt.transform().position().x;
        for (int frame = 0; frame < frames && !Pooled(bolt); ++frame) {
            x = bolt.transform().position().x;
            engine.RunFrame();
        }
        return x;
    }
};

TEST_F(BossBulletTest, VanishesAtAWallAndWhenLeftBehind) {
    Hero({-20.0f, 5.0f, 0});  // far away: the scene's hero, out of the bolts' way
    hero->baseObjectController->gravityScale = 0.0f;
    // The view's left border, as the level builder keeps it.
    engine::GameObject& builder = engine.CreateObject("MapLoader");
    builder.SetActive(false);
    auto& loader = builder.AddComponent<MapLoader>();
    engine::GameObject& border = engine.CreateObject("LeftBorder");
    border.transform().SetPosition({-2.0f, 0, 0});
    loader.leftBorder = &border.transform();
    gameplay->mapLoader = &loader;

    Solid({3.5f, 1.0f, 0}, {1.0f, 2.0f});  // a wall whose face is at x = 3
    BossBullet& right = Fire({0, 1.0f, 0}, 1);
    const float endedAt = FlyUntilPooled(right, 200);
    ASSERT_TRUE(Pooled(right));
    EXPECT_GE(endedAt + right.horizontalLength + right.speed * kFrame, 3.0f);
    EXPECT_LE(endedAt + right.horizontalLength, 3.0f + right.speed * kFrame);
    EXPECT_EQ(Bursts(), 1u);

    BossBullet& left = Fire({0, 1.0f, 0}, -1);
    EXPECT_EQ(left.transform().localScale().x, -1.0f) << "faces its flight";
    const float lastOut = FlyUntilPooled(left, 400);
    ASSERT_TRUE(Pooled(left));
    EXPECT_GE(lastOut, -2.0f - 5.0f) << "not before it is 5 behind the border";
    EXPECT_LT(left.transform().position().x, -2.0f - 5.0f);
    const auto bursts = Active(std::string(HazardTemplates::kBurst));  // the wall's has gone by now
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts.front()->transform().position(), left.transform().position()) << "where it vanished";
}

TEST_F(BossBulletTest, HurtsTheHeroItTouchesOnceAndVanishes) {
    Floor();
    GameData::playerState = PlayerState::BIG;
    CharacterController& player = Hero({2.0f, kFloorTop, 0});
    engine.RunFrames(3);
    ASSERT_EQ(player.currentState, PlayerState::BIG);
    BossBullet& bolt = Fire({0, 0.5f, 0}, 1);
    for (int frame = 0; frame < 100 && !Pooled(bolt); ++frame) engine.RunFrame();
    ASSERT_TRUE(Pooled(bolt));
    EXPECT_EQ(player.currentState, PlayerState::NORMAL) << "hurt: it shrinks";
    EXPECT_EQ(Played(SoundController::instance->soundTakeDamage), 1) << "once";
    EXPECT_EQ(Bursts(), 1u);
    EXPECT_LT(bolt.transform().position().x, player.transform().position().x + 0.5f) << "it ended on the hero";
}

}  // namespace
}  // namespace game
