// A spinning decoration: degrees per second about its own axes, in game time unless told to
// ignore the time scale, and its angles stay within one turn however long it spins.
#include "game/kinematics/AutoRotation.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {
namespace {

TEST(AutoRotation, TurnsInGameTimeUnlessToldToIgnoreThePause) {
    struct Case {
        bool ignoreTimescale;
        float timeScale;
        float degreesAfterOneSecond;
    };
    const Case cases[] = {
        {false, 1.0f, 90.0f}, {false, 0.0f, 0.0f}, {false, 0.5f, 45.0f}, {true, 1.0f, 90.0f}, {true, 0.0f, 90.0f}};
    for (const Case& c : cases) {
        engine::Engine engine;
        engine::GameObject& gear = engine.CreateObject("gear");
        gear.transform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
        auto& rotation = gear.AddComponent<AutoRotation>();
        rotation.speedRotate = {0.0f, 0.0f, 90.0f};
        rotation.ignoreTimescale = c.ignoreTimescale;
        engine.time().SetTimeScale(c.timeScale);
        engine.RunFrames(60);
        const engine::Vector3 angles = gear.transform().localEulerAngles();
        EXPECT_NEAR(angles.z, 10.0f + c.degreesAfterOneSecond, 0.01f)
            << "ignoreTimescale " << c.ignoreTimescale << ", time scale " << c.timeScale;
        EXPECT_NEAR(angles.x, 0.0f, 1e-4f);
        EXPECT_NEAR(angles.y, 0.0f, 1e-4f);
    }
}

TEST(AutoRotation, StaysWithinOneTurnEitherWay) {
    engine::Engine engine;
    engine::GameObject& gear = engine.CreateObject("gear");
    auto& rotation = gear.AddComponent<AutoRotation>();
    rotation.speedRotate = {-120.0f, 0.0f, 300.0f};
    engine.RunFrames(300);  // 5 s: -600 and 1500 degrees
    const engine::Vector3 angles = gear.transform().localEulerAngles();
    EXPECT_NEAR(angles.x, 120.0f, 0.05f);
    EXPECT_NEAR(angles.z, 60.0f, 0.05f);
}

}  // namespace
}  // namespace game
