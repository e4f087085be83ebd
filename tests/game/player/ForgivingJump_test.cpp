// Forgiving jumps against the classic one, on the hero's real template: a tap jumps lower
// than a hold, a jump pressed shortly before landing happens at the landing, a hero that
// walked off an edge may still jump for a moment, and the "ClassicJump" setting brings back
// the fixed jump with none of that. Frames are one physics step (0.02 s) of game time.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "game/data/DataManager.h"
#include "game/level/LevelFile.h"
#include "platform/input/Input.h"
#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

using engine::Key;

class ForgivingJumpTest : public testing_support::HeroTest {
protected:
    // A fresh hero standing on the ground, with the jump setting given.
    void HeroWith(bool classic, float x = 0.0f) {
        Fresh();
        DataManager::SetClassicJump(classic);
        Hero(x);
        ASSERT_EQ(input->classicJump, classic);
    }
    void Frame(const std::function<void(engine::Input&)>& events) {
        engine().SetInputHook([this, events] { events(engine::Input::Of(engine())); });
        engine().RunFrame();
        engine().SetInputHook(nullptr);
    }
    void PressSpace() {
        Frame([](engine::Input& in) { in.KeyDown(Key::Space); });
    }
    void ReleaseSpace() {
        Frame([](engine::Input& in) { in.KeyUp(Key::Space); });
    }
    float FeetY() const { return hero->transform().position().y; }

    // Jumps with Space held for `heldFrames` and returns the highest rise, in map cells.
    float JumpCells(int heldFrames) {
        const float start = FeetY();
        float top = start;
        PressSpace();
        for (int frame = 0; frame < 60; ++frame) {
            if (frame + 1 == heldFrames) {
                ReleaseSpace();
            } else {
                engine().RunFrame();
            }
            top = std::max(top, FeetY());
        }
        return (top - start) / LevelFile::kCellSize;
    }

    // Frames from a held jump's start until the hero stands again.
    int FramesToLand() {
        PressSpace();
        int frames = 1;
        while (frames < 200 && (body->vectorSpeed.y > 0.0f || !body->isColidingBottom)) {
            engine().RunFrame();
            ++frames;
        }
        ReleaseSpace();
        return frames;
    }
};

TEST_F(ForgivingJumpTest, ATapJumpsAboutHalfAsHighAsAHoldAndClassicJumpsAreAllTheSame) {
    HeroWith(false);
    const float tap = JumpCells(1);
    HeroWith(false);
    const float shortPress = JumpCells(5);  // a tenth of a second
    HeroWith(false);
    const float hold = JumpCells(60);
    RecordProperty("tapCells", std::to_string(tap));
    RecordProperty("holdCells", std::to_string(hold));
    EXPECT_NEAR(hold, 4.3f, 0.2f) << "the full jump of the classic hero";
    EXPECT_LT(tap, hold * 0.6f);
    EXPECT_GT(tap, hold * 0.4f);
    EXPECT_GT(shortPress, tap);
    EXPECT_LT(shortPress, hold);

    HeroWith(true);
    const float classicTap = JumpCells(1);
    HeroWith(true);
    const float classicHold = JumpCells(60);
    EXPECT_FLOAT_EQ(classicTap, classicHold) << "a classic jump does not hear the release";
    EXPECT_FLOAT_EQ(classicHold, hold);
}

TEST_F(ForgivingJumpTest, AJumpPressedATenthOfASecondBeforeLandingHappensAtTheLanding) {
    HeroWith(false);
    const int landing = FramesToLand();
    ASSERT_GT(landing, 20);
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "forgiving");
        HeroWith(classic);
        PressSpace();
        // Let go at the top, then press again 5 frames (0.1 s) before the landing.
        for (int frame = 1; frame < landing - 5; ++frame) {
            if (body->vectorSpeed.y <= 0.0f && engine::Input::Of(engine()).GetKey(Key::Space)) {
                ReleaseSpace();
            } else {
                engine().RunFrame();
            }
        }
        ASSERT_FALSE(body->isColidingBottom) << "still in the air";
        PressSpace();
        ReleaseSpace();
        bool jumpedAgain = false;
        for (int frame = 0; frame < 10; ++frame) {
            engine().RunFrame();
            jumpedAgain = jumpedAgain || body->vectorSpeed.y > 0.0f;
        }
        EXPECT_EQ(jumpedAgain, !classic);
    }
}

TEST_F(ForgivingJumpTest, AHeroThatWalkedOffAnEdgeMayJumpForTheLedgeGrace) {
    struct Case {
        const char* name;
        bool classic;
        int framesAfter;  // frames of 0.02 s between leaving the edge and pressing jump
        bool jumps;
    };
    const Case cases[] = {
        {"forgiving, 80 ms after", false, 4, true},
        {"forgiving, 200 ms after", false, 10, false},
        // The classic body keeps the jump it had on the ground for the whole fall.
        {"classic, 80 ms after", true, 4, true},
        {"classic, 200 ms after", true, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroWith(c.classic, 19.5f);  // the ground ends at x = 20
        input->SetMoveDirection(1);
        int frames = 0;
        while (frames < 100 && body->isColidingBottom) {
            engine().RunFrame();
            ++frames;
        }
        ASSERT_FALSE(body->isColidingBottom);
        for (int frame = 1; frame < c.framesAfter; ++frame) engine().RunFrame();
        ASSERT_LT(body->vectorSpeed.y, 0.0f);
        PressSpace();
        EXPECT_EQ(body->vectorSpeed.y > 0.0f, c.jumps);
    }
}

TEST_F(ForgivingJumpTest, TheOnScreenJumpIsCutShortWhenItsControlIsLetGo) {
    HeroWith(false);
    input->Jump();
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, body->jumpSpeed);
    engine().RunFrame();
    const float held = body->vectorSpeed.y;
    input->SetJumpHeld(false);
    engine().RunFrame();
    EXPECT_LT(body->vectorSpeed.y, held * input->jumpReleaseShare + 0.01f);
}

}  // namespace
}  // namespace game
