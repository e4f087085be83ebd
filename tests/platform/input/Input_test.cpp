/*
 * Checks the per-frame state of keys and the shaping of the pad axis. Key events are fed in by the
 * engine's input hook during a frame or by direct calls, and the queries then tell a held key from
 * one that has just gone down or up.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using engine::Input;
using engine::Key;

namespace {

TEST(Input, PressedAndReleasedLastOneFrame) {
    engine::Engine engine;
    Input& input = Input::Of(engine);
    // The hook runs within RunFrame after the frame count has advanced, so an event sent in frame
    // 1 already shows in the first row of the table.
    engine.SetInputHook([&] {
        if (engine.time().frameCount() == 1) input.KeyDown(Key::Space);
        if (engine.time().frameCount() == 3) input.KeyUp(Key::Space);
    });
    struct Frame {
        bool held, down, up;
    };
    const Frame expected[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (const Frame& frame : expected) {
        engine.RunFrame();
        EXPECT_EQ(input.GetKey(Key::Space), frame.held) << engine.time().frameCount();
        EXPECT_EQ(input.GetKeyDown(Key::Space), frame.down) << engine.time().frameCount();
        EXPECT_EQ(input.GetKeyUp(Key::Space), frame.up) << engine.time().frameCount();
    }
}

TEST(Input, RepeatsAreNotPressesAndFocusLossLetsGo) {
    engine::Engine engine;
    Input& input = Input::Of(engine);
    input.KeyDown(Key::D);
    input.BeginFrame();
    input.KeyDown(Key::D);  // key repeat from the system
    EXPECT_FALSE(input.GetKeyDown(Key::D));
    // Letting go of everything still counts as a release, so code waiting for the key to come up
    // is told.
    input.ReleaseAll();
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_TRUE(input.GetKeyUp(Key::D));
}

TEST(Input, StickDeadZone) {
    engine::Engine engine;
    Input& input = Input::Of(engine);
    // The last pair fits a dead zone of 0.25 with the rest stretched to the full range: (0.625 -
    // 0.25) / 0.75 = 0.5.
    const std::pair<float, float> cases[] = {{0.1f, 0.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}, {-1.5f, -1.0f}, {0.625f, 0.5f}};
    for (auto [raw, expected] : cases) {
        input.SetPadAxisX(raw);
        EXPECT_NEAR(input.padAxisX(), expected, 1e-5f) << raw;
    }
}

}  // namespace
