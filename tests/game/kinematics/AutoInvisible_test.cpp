// An effect that ends itself: the count-down starts at every switch-on, follows game or real
// time as told, and then switches the object off, destroys it or returns it to the pool.
#include "game/kinematics/AutoInvisible.h"

#include <gtest/gtest.h>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

constexpr char kEffect[] = "Effects/Puff";

class AutoInvisibleTest : public testing::Test {
protected:
    void Register(ACTION_INVISIBLE action, bool ignoreTimeScale, const std::string& path = kEffect) {
        engine.templates().Register(path, [=](engine::GameObject& root) {
            auto& invisible = root.AddComponent<AutoInvisible>();
            invisible.timeOut = 1.0f;
            invisible.Action = action;
            invisible.ignoreTimeScale = ignoreTimeScale;
        });
    }
    // Frames of the default virtual clock, 1/60 s each.
    void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::Engine engine;
};

TEST_F(AutoInvisibleTest, EachActionHappensOneSecondAfterTheSpawn) {
    struct Case {
        const char* name;
        ACTION_INVISIBLE action;
        bool alive;
        bool pooled;
    };
    const Case cases[] = {{"disable", ACTION_INVISIBLE::DISABLE, true, false},
                          {"destroy", ACTION_INVISIBLE::DESTROY, false, false},
                          {"despawn", ACTION_INVISIBLE::DESPAWN, true, true}};
    for (const Case& c : cases) {
        const std::string path = std::string("Effects/") + c.name;
        Register(c.action, false, path);
        engine::GameObject* effect = engine.pool().Spawn(path);
        ASSERT_NE(effect, nullptr);
        const engine::ObjectHandle handle = effect->handle();
        RunSeconds(0.95);
        EXPECT_TRUE(effect->activeSelf()) << c.name << " ended early";
        RunSeconds(0.1);
        EXPECT_EQ(handle.Get() != nullptr, c.alive) << c.name;
        if (c.alive) {
            EXPECT_FALSE(effect->activeSelf()) << c.name;
        }
        EXPECT_EQ(engine.pool().IdleCount(path), c.pooled ? 1 : 0) << c.name;
    }
}

TEST_F(AutoInvisibleTest, APooledEffectGoesBackOneSecondAfterEverySpawn) {
    Register(ACTION_INVISIBLE::DESPAWN, false);
    engine::GameObject* first = engine.pool().Spawn(kEffect);
    RunSeconds(1.05);
    ASSERT_EQ(engine.pool().IdleCount(kEffect), 1);

    // The same instance again: its count-down starts from the full second, not from zero.
    engine::GameObject* again = engine.pool().Spawn(kEffect);
    ASSERT_EQ(again, first);
    RunSeconds(0.9);
    EXPECT_TRUE(again->activeSelf());
    RunSeconds(0.15);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(engine.pool().IdleCount(kEffect), 1);
}

TEST_F(AutoInvisibleTest, WhilePausedOnlyTheRealTimeCountDownRuns) {
    for (const bool ignoreTimeScale : {true, false}) {
        const std::string path = ignoreTimeScale ? "Effects/RealTime" : "Effects/GameTime";
        Register(ACTION_INVISIBLE::DESPAWN, ignoreTimeScale, path);
        engine.time().SetTimeScale(0.0f);
        engine::GameObject* effect = engine.pool().Spawn(path);
        RunSeconds(1.5);  // of real time, none of game time
        EXPECT_EQ(effect->activeSelf(), !ignoreTimeScale) << path;

        // Back in play, the game-time count-down goes on from where it stood.
        engine.time().SetTimeScale(1.0f);
        RunSeconds(1.05);
        EXPECT_FALSE(effect->activeSelf()) << path;
        EXPECT_EQ(engine.pool().IdleCount(path), 1) << path;
    }
}

TEST_F(AutoInvisibleTest, SwitchingTheComponentOffAndOnRestartsTheOneCountDown) {
    Register(ACTION_INVISIBLE::DISABLE, false);
    engine::GameObject* effect = engine.pool().Spawn(kEffect);
    auto* invisible = effect->GetComponent<AutoInvisible>();
    RunSeconds(0.5);
    invisible->SetEnabled(false);
    RunSeconds(0.2);
    invisible->SetEnabled(true);
    RunSeconds(0.5);  // 1.2 s after the spawn: the first count-down would have ended it
    EXPECT_TRUE(effect->activeSelf());
    RunSeconds(0.55);
    EXPECT_FALSE(effect->activeSelf());
}

}  // namespace
}  // namespace game
