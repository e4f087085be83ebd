// The on-screen thumb controls of the real game scene, touched through the letterbox of a
// 20:9 phone as the shell delivers fingers: one thumb holds right while the other jumps, a
// thumb rocks from left to right without lifting, and a keyboard fades the controls until the
// next touch, which already acts.
#include "game/gameplay/OnScreenControls.h"

#include <gtest/gtest.h>

#include "game/gameplay/GUIManager.h"
#include "game/player/InputController.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PointerMapper.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

using engine::PointerPhase;

class OnScreenControlsTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_NE(GUIManager::instance, nullptr);
        controls = GUIManager::instance->panelController->GetComponent<OnScreenControls>();
        ASSERT_NE(controls, nullptr);
        ASSERT_NE(controls->inputController, nullptr);
        engine.RunFrames(30);  // the hero has landed on its start cell
    }

    // The window point over the middle of a control's picture.
    engine::Vector2 Over(const engine::Component& control) const {
        const engine::RectF rect = control.gameObject()
                                       .transform()
                                       .children()
                                       .front()
                                       ->gameObject()
                                       .GetComponent<engine::RectTransform>()
                                       ->canvasRect();
        return box.ToWindow(engine::Vector2{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
    }

    void Finger(std::int64_t finger, PointerPhase phase, engine::Vector2 window) {
        Frame([&](engine::Input& input) {
            if (auto event = fingers.Finger(finger, phase, window, box)) input.Pointer(*event);
        });
    }

    int Held() const { return controls->inputController->heldDirection(); }

    // A 2400 x 1080 phone in landscape: bars left and right of the 16:9 picture.
    engine::Letterbox box{2400, 1080};
    engine::PointerMapper fingers;
    OnScreenControls* controls = nullptr;
};

TEST_F(OnScreenControlsTest, OneThumbHoldsRightWhileTheOtherJumps) {
    const float startX = HeroAt().x;
    Finger(101, PointerPhase::Down, Over(*controls->buttonRight));
    EXPECT_EQ(Held(), 1);
    Finger(202, PointerPhase::Down, Over(*controls->buttonJump));
    EXPECT_FALSE(Body().isColidingBottom) << "the jump left the ground";
    Finger(202, PointerPhase::Up, Over(*controls->buttonJump));
    EXPECT_EQ(Held(), 1) << "lifting the jump thumb keeps the direction";
    const float lift = HeroAt().y;
    engine.RunFrames(10);
    EXPECT_GT(HeroAt().y, lift) << "still rising";
    EXPECT_GT(HeroAt().x, startX + 0.2f) << "and moving right all the while";
    Finger(101, PointerPhase::Up, Over(*controls->buttonRight));
    EXPECT_EQ(Held(), 0);
}

TEST_F(OnScreenControlsTest, AThumbSlidesFromLeftToRightWithoutLifting) {
    const engine::Vector2 left = Over(*controls->buttonLeft);
    const engine::Vector2 right = Over(*controls->buttonRight);
    Finger(7, PointerPhase::Down, left);
    EXPECT_EQ(Held(), -1);
    EXPECT_TRUE(controls->buttonLeft->isHeld());
    // Across the seam between the two touch areas, in small steps as a thumb moves.
    for (int step = 1; step <= 4; ++step) {
        Finger(7, PointerPhase::Move, {left.x + (right.x - left.x) * static_cast<float>(step) / 4.0f, left.y});
    }
    EXPECT_EQ(Held(), 1);
    EXPECT_FALSE(controls->buttonLeft->isHeld());
    EXPECT_TRUE(controls->buttonRight->isHeld());
    // Off the controls into the game: the hero stops.
    Finger(7, PointerPhase::Move, box.ToWindow(engine::Vector2{640, 400}));
    EXPECT_EQ(Held(), 0);
    Finger(7, PointerPhase::Up, box.ToWindow(engine::Vector2{640, 400}));
    EXPECT_FALSE(controls->buttonRight->isHeld());
}

TEST_F(OnScreenControlsTest, AKeyboardFadesTheControlsAndTheNextTouchBringsThemBackAndActs) {
    ASSERT_FLOAT_EQ(controls->pictureAlpha(), 1.0f);
    Frame([](engine::Input& input) { input.KeyDown(engine::Key::D); });
    engine.RunFrames(30);  // half a second of walking on the keyboard
    Frame([](engine::Input& input) { input.KeyUp(engine::Key::D); });
    engine.RunFrames(10);
    EXPECT_FALSE(controls->shown());
    EXPECT_FLOAT_EQ(controls->pictureAlpha(), 0.0f);

    // A gamepad's stick keeps them away too.
    Frame([](engine::Input& input) { input.SetPadAxisX(0.8f); });
    Frame([](engine::Input& input) { input.SetPadAxisX(0.0f); });
    EXPECT_FLOAT_EQ(controls->pictureAlpha(), 0.0f);

    // The first touch lands on the unseen left control and already moves the hero.
    Finger(3, PointerPhase::Down, Over(*controls->buttonLeft));
    EXPECT_TRUE(controls->shown());
    EXPECT_EQ(Held(), -1);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(controls->pictureAlpha(), 1.0f);
    Finger(3, PointerPhase::Up, Over(*controls->buttonLeft));
    EXPECT_EQ(Held(), 0);
}

}  // namespace
}  // namespace game
