// Input held when the pause panel closes is kept, on the real game scene: a thumb that lands
// on the jump control while the panel is still up (the resume button acts when its own
// finger lifts) jumps as the panel goes, and so does the jump key held through the pause.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "game/gameplay/GUIManager.h"
#include "game/gameplay/OnScreenControls.h"
#include "game/gameplay/PanelPause.h"
#include "game/level/LevelFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/gameplay/GameSceneFixture.h"

namespace game {
namespace {

using engine::PointerPhase;

class PauseResumeInputTest : public testing_support::GameSceneTest {
protected:
    static engine::Vector2 Centre(const engine::Component& control) {
        const engine::RectF rect = control.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
        return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    }
    void Tap(int finger, engine::Vector2 at) {
        Frame([&](engine::Input& in) { in.Pointer({finger, PointerPhase::Down, at}); });
        Frame([&](engine::Input& in) { in.Pointer({finger, PointerPhase::Up, at}); });
    }
    PanelPause& Pause() const { return *GUIManager::instance->panelPause->GetComponent<PanelPause>(); }
    engine::Vector2 JumpControl() const {
        return Centre(*GUIManager::instance->panelController->GetComponent<OnScreenControls>()->buttonJump);
    }
    // The highest the hero rises over the next second.
    float RiseOverASecond() {
        const float start = HeroAt().y;
        float top = start;
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            top = std::max(top, HeroAt().y);
        }
        return top - start;
    }
};

TEST_F(PauseResumeInputTest, AThumbOnTheJumpControlWhenThePanelClosesJumps) {
    engine.RunFrames(30);
    Tap(0, Centre(*GUIManager::instance->buttonPause));
    ASSERT_TRUE(GamePlayController::instance->isPause);
    const engine::Vector2 resume = Centre(*Pause().buttonResume);
    Frame([&](engine::Input& in) { in.Pointer({0, PointerPhase::Down, resume}); });
    // The jump thumb lands on the panel, over the control, before the resume finger lifts.
    Frame([&](engine::Input& in) { in.Pointer({1, PointerPhase::Down, JumpControl()}); });
    EXPECT_FLOAT_EQ(Body().vectorSpeed.y, 0.0f) << "the panel holds the touch while it is up";
    Frame([&](engine::Input& in) { in.Pointer({0, PointerPhase::Up, resume}); });
    EXPECT_FALSE(GamePlayController::instance->isPause);
    EXPECT_GT(RiseOverASecond(), 4.0f * LevelFile::kCellSize) << "a held, full jump";
}

TEST_F(PauseResumeInputTest, TheJumpKeyHeldThroughThePauseJumpsOnResume) {
    engine.RunFrames(30);
    Tap(0, Centre(*GUIManager::instance->buttonPause));
    ASSERT_TRUE(GamePlayController::instance->isPause);
    engine.RunFrames(20);
    Frame([](engine::Input& in) { in.KeyDown(engine::Key::Space); });
    engine.RunFrames(20);
    Frame([](engine::Input& in) { in.KeyDown(engine::Key::Escape); });
    EXPECT_FALSE(GamePlayController::instance->isPause);
    EXPECT_GT(RiseOverASecond(), 4.0f * LevelFile::kCellSize);
}

}  // namespace
}  // namespace game
