// A decoration turning about the vertical axis at 100 degrees a second in world space, from
// the world pose it had before its first frame, and standing still while the game is paused.
#include "game/kinematics/Rotate.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

namespace game {
namespace {

void ExpectSameRotation(engine::Quaternion actual, engine::Quaternion expected, const char* what) {
    for (const engine::Vector3 axis : {engine::Vector3{1, 0, 0}, engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 1}}) {
        const engine::Vector3 a = actual * axis;
        const engine::Vector3 e = expected * axis;
        EXPECT_NEAR(a.x, e.x, 1e-3f) << what;
        EXPECT_NEAR(a.y, e.y, 1e-3f) << what;
        EXPECT_NEAR(a.z, e.z, 1e-3f) << what;
    }
}

TEST(Rotate, TurnsAboutTheWorldVerticalFromItsWorldPose) {
    engine::Engine engine;
    // Tilted by its parent, so its own local angles are not the ones it turns from.
    engine::GameObject& holder = engine.CreateObject("holder");
    holder.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    engine::GameObject& key = engine.CreateObject("key", &holder.transform());
    auto& rotate = key.AddComponent<Rotate>();

    engine.RunFrames(54);  // 0.9 s of the default 1/60 s frames: 90 degrees
    EXPECT_NEAR(rotate.angle.y, 90.0f, 0.01f);
    ExpectSameRotation(key.transform().rotation(), engine::Quaternion::Euler(0.0f, 90.0f, 30.0f), "after 0.9 s");

    engine.time().SetTimeScale(0.0f);
    engine.RunFrames(60);
    ExpectSameRotation(key.transform().rotation(), engine::Quaternion::Euler(0.0f, 90.0f, 30.0f), "paused");

    engine.time().SetTimeScale(1.0f);
    engine.RunFrames(300);  // 5 s more: 590 degrees in all, once round and 230
    EXPECT_NEAR(rotate.angle.y, 230.0f, 0.05f);
    ExpectSameRotation(key.transform().rotation(), engine::Quaternion::Euler(0.0f, 230.0f, 30.0f), "after 5.9 s");
}

}  // namespace
}  // namespace game
