/*
 * Drives the camera components through real engine objects and compares the positions and texture
 * offsets they leave behind. The background and sky cases move the camera and let a whole frame
 * run, so they cover the path from camera position to component. The bounds and follow cases call
 * the controllers directly with a chosen time step, which keeps the arithmetic exact. They share
 * one fixture that supplies an engine and a camera object.
 */
#include <gtest/gtest.h>

#include "game/camera/BackgroundMoveController.h"
#include "game/camera/CamFollower.h"
#include "game/camera/CameraBoundaries.h"
#include "game/camera/CameraController.h"
#include "game/camera/FollowCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A view 8 units wide is 4.5 high on the 16:9 screen.
constexpr float kEightWideSize = 2.25f;

struct CameraTest : testing::Test {
    // Must stay the first member: the camera object is created from the engine and the view from
    // that object, in declaration order.
    engine::Engine engine;
    GameObject& camera = engine.CreateObject("camera");
    engine::Camera& view = camera.AddComponent<engine::Camera>();

    // Also puts y back to 0 and z to -10, so a test that needs another height has to set the
    // position itself.
    void MoveCameraTo(float x) { camera.transform().SetPosition({x, 0, -10}); }
};

TEST(BackgroundWrap, KeepsTheOffsetInsideOneRepeat) {
    struct Case {
        float in, out;
    };
    // Negative input wraps upward: -0.25 becomes 0.75. For -1e-9 the sum 1 - 1e-9 rounds to 1.0f
    // in single precision, which is outside the repeat, so 0 is expected instead.
    for (const Case c : {Case{0.25f, 0.25f}, Case{1.0f, 0.0f}, Case{2.5f, 0.5f}, Case{-0.25f, 0.75f},
                         Case{-1e-9f, 0.0f}, Case{0.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(game::BackgroundMoveController::Wrap(c.in), c.out) << c.in;
    }
}

TEST_F(CameraTest, BackgroundScrollsHalfAWidthOverFiveUnitsAndBack) {
    GameObject& background = engine.CreateObject("bg");
    // The object stays inactive until the sprite's starting offset and the speed are set, so both
    // are in place when it first becomes active.
    background.SetActive(false);
    auto& sprite = background.AddComponent<engine::SpriteRenderer>();
    sprite.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
    sprite.textureOffset = {0.25f, 0.4f};
    background.AddComponent<game::BackgroundMoveController>().speedMove = 0.1f;
    background.SetActive(true);
    // A first frame with the camera at x 0 must leave the starting offset alone; the later steps
    // are measured from it.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(sprite.textureOffset.x, 0.25f);
    MoveCameraTo(5.0f);
    engine.RunFrame();
    // 5 units x 0.1 = 0.5, added to the starting 0.25.
    EXPECT_FLOAT_EQ(sprite.textureOffset.x, 0.75f);
    EXPECT_FLOAT_EQ(sprite.textureOffset.y, 0.4f);  // y never scrolls
    MoveCameraTo(0.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(sprite.textureOffset.x, 0.25f);
    MoveCameraTo(7.5f);  // 0.25 + 0.75 reaches exactly one repeat
    engine.RunFrame();
    EXPECT_FLOAT_EQ(sprite.textureOffset.x, 0.0f);
}

TEST_F(CameraTest, CamFollowerTakesTheCameraXAndKeepsItsOwnYAndZ) {
    GameObject& sky = engine.CreateObject("sky");
    sky.transform().SetPosition({1, 2, 30});
    sky.AddComponent<game::CamFollower>();
    MoveCameraTo(12.0f);
    engine.RunFrame();
    // The camera stands at (12, 0, -10), so copying its y or z would show up here.
    EXPECT_EQ(sky.transform().position(), (Vector3{12, 2, 30}));
}

TEST_F(CameraTest, BoundsKeepTheVisibleEdgesInsideTheMapEdges) {
    // Half the view is 4 units wide and 2.25 high. The camera centre must therefore stop that far
    // inside each map edge: -10 + 4 = -6, 46 - 4 = 42, 6.5 - 2.25 = 4.25 and -5 + 2.25 = -2.75.
    view.orthographicSize = kEightWideSize;
    auto& controller = camera.AddComponent<game::CameraController>();
    struct Case {
        const char* name;
        void (game::CameraController::*set)(float);
        float edge;
        Vector3 start;
        float bound;
        Vector3 end;
    };
    using C = game::CameraController;
    const Case cases[] = {
        {"left, camera beyond jumps", &C::SetBoundLeft, -10, {-7, 0, -10}, -6, {-6, 0, -10}},
        {"left, camera inside stays", &C::SetBoundLeft, -10, {-5, 0, -10}, -6, {-5, 0, -10}},
        {"right", &C::SetBoundRight, 46, {45, 0, -10}, 42, {42, 0, -10}},
        {"top", &C::SetBoundTop, 6.5f, {0, 6, -10}, 4.25f, {0, 4.25f, -10}},
        {"bottom", &C::SetBoundBottom, -5, {0, -4, -10}, -2.75f, {0, -2.75f, -10}},
    };
    // One controller serves all cases, so bounds set earlier stay in force. Each start lies within
    // the other bounds already set, which leaves just the new one to move the camera.
    for (const Case& c : cases) {
        camera.transform().SetPosition(c.start);
        (controller.*c.set)(c.edge);
        EXPECT_EQ(camera.transform().position(), c.end) << c.name;
    }
    // The fields hold the limits of the camera centre, not the map edges that were passed in.
    EXPECT_FLOAT_EQ(controller.boundLeft, -6.0f);
    EXPECT_FLOAT_EQ(controller.boundRight, 42.0f);
    EXPECT_FLOAT_EQ(controller.boundTop, 4.25f);
    EXPECT_FLOAT_EQ(controller.boundBottom, -2.75f);
}

TEST_F(CameraTest, FollowOffOnAnAxisKeepsThatAxis) {
    auto& controller = camera.AddComponent<game::CameraController>();
    GameObject& hero = engine.CreateObject("hero");
    controller.target = &hero.transform();
    controller.isFollowX = false;
    hero.transform().SetPosition({30, 2, 0});
    MoveCameraTo(1.0f);
    // 100 steps of 0.02 s make 2 s, long enough for y to settle within 0.01 of the target while x
    // must not move at all.
    for (int step = 0; step < 100; ++step) controller.Follow(0.02f);
    EXPECT_FLOAT_EQ(camera.transform().position().x, 1.0f);
    EXPECT_NEAR(camera.transform().position().y, 2.0f, 0.01f);
}

TEST_F(CameraTest, AStillTargetIsApproachedByTheSameFractionEachStep) {
    auto& controller = camera.AddComponent<game::CameraController>();
    GameObject& hero = engine.CreateObject("hero");
    controller.target = &hero.transform();
    controller.isFollowY = false;
    controller.speedFollow = 5.0f;
    hero.transform().SetPosition({10, 0, 0});
    MoveCameraTo(0.0f);
    float gap = 10.0f;
    for (int step = 0; step < 5; ++step) {
        controller.Follow(0.02f);
        const float next = 10.0f - camera.transform().position().x;
        // Comparing the ratio of successive gaps checks the fraction itself: 10, 9, 8.1 and so on,
        // never reaching the target.
        EXPECT_NEAR(next / gap, 0.9f, 1e-4f) << step;  // 1 - 0.02 s x 5 per second
        EXPECT_GT(next, 0.0f);
        gap = next;
    }
}

TEST_F(CameraTest, FollowCameraStepsAtZeroOnlyIntoItsBoundsAndResetsOntoItsTarget) {
    view.orthographicSize = kEightWideSize;
    auto& bounds = camera.AddComponent<game::CameraBoundaries>();
    auto& follow = camera.AddComponent<game::FollowCamera>();
    bounds.Left = -10, bounds.Right = 46, bounds.Bottom = -5, bounds.Top = 6.5f;
    GameObject& hero = engine.CreateObject("hero");
    follow.target = &hero.transform();
    hero.transform().SetPosition({20, 0, 0});
    MoveCameraTo(-9.0f);
    // A zero time step gives no movement towards the hero, yet the left bound still pushes the
    // camera from -9 to -10 + 4 = -6.
    follow.Move(0.0f);
    EXPECT_EQ(camera.transform().position(), (Vector3{-6, 0, -10}));  // only the boundary applied
    follow.Move(0.1f);
    EXPECT_GT(camera.transform().position().x, -6.0f);
    EXPECT_LT(camera.transform().position().x, 20.0f);
    follow.Reset();
    EXPECT_EQ(camera.transform().position(), (Vector3{20, 0, -10}));
    hero.transform().SetPosition({60, 10, 0});
    follow.Reset();
    // The hero at (60, 10) is outside the allowed range, so the reset is clamped to 46 - 4 = 42
    // and 6.5 - 2.25 = 4.25.
    EXPECT_EQ(camera.transform().position(), (Vector3{42, 4.25f, -10}));
}

}  // namespace
