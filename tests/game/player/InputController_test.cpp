// The player's input: keys and their desktop stand-ins, the on-screen operations, what
// wins in a frame, how input ends a knockback, and what auto-move and dying block.
#include "game/player/InputController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/input/Input.h"
#include "tests/game/player/HeroFixture.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using testing_support::TestBullet;

// Sends input events through the engine's Input and reads the outcome from the hero's body, scale,
// sounds and launches. The on-screen operations are called directly on the input controller, so
// they take effect without a frame when a test needs that.
class InputControllerTest : public testing_support::HeroTest {
protected:
    engine::Input& Keys() { return engine::Input::Of(engine()); }
    // One frame with these input events arriving at its start.
    void Frame(const std::function<void(engine::Input&)>& events) {
        // The hook has to be in place before RunFrame and is removed after it, otherwise later
        // frames would send the same events again. A key pressed here stays down in later frames
        // until a KeyUp is sent.
        engine().SetInputHook([this, events] { events(Keys()); });
        engine().RunFrame();
        engine().SetInputHook(nullptr);
    }
    bool FacingRight() const { return hero->transform().localScale().x < 0.0f; }  // the art faces left
};

TEST_F(InputControllerTest, DWinsOverAAndAReleaseStopsButKeepsTheFacing) {
    Hero();
    Frame([](engine::Input& in) { in.KeyDown(Key::A); });
    EXPECT_EQ(body->direction, -1);
    // A is still down from the frame before, so both directions are held here and D has to
    // override the -1.
    Frame([](engine::Input& in) { in.KeyDown(Key::D); });
    EXPECT_EQ(body->direction, 1);
    EXPECT_TRUE(FacingRight());
    Frame([](engine::Input& in) {
        in.KeyUp(Key::A);
        in.KeyUp(Key::D);
    });
    EXPECT_EQ(body->direction, 0);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f);
    EXPECT_TRUE(FacingRight());
}

TEST_F(InputControllerTest, ArrowsPadAndStickMoveAndJumpLikeTheKeys) {
    struct Case {
        const char* name;
        std::function<void(engine::Input&)> press, release;
        int direction;
    };
    // The last case lets the stick rest at 0.1 instead of 0, so a slight tilt must count as
    // released: -0.9 moves left, 0.1 gives direction 0.
    const Case cases[] = {
        {"right arrow", [](auto& in) { in.KeyDown(Key::Right); }, [](auto& in) { in.KeyUp(Key::Right); }, 1},
        {"left arrow", [](auto& in) { in.KeyDown(Key::Left); }, [](auto& in) { in.KeyUp(Key::Left); }, -1},
        {"pad right", [](auto& in) { in.ButtonDown(PadButton::DpadRight); },
         [](auto& in) { in.ButtonUp(PadButton::DpadRight); }, 1},
        {"pad left", [](auto& in) { in.ButtonDown(PadButton::DpadLeft); },
         [](auto& in) { in.ButtonUp(PadButton::DpadLeft); }, -1},
        {"stick right", [](auto& in) { in.SetPadAxisX(0.9f); }, [](auto& in) { in.SetPadAxisX(0.0f); }, 1},
        {"stick left", [](auto& in) { in.SetPadAxisX(-0.9f); }, [](auto& in) { in.SetPadAxisX(0.1f); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row means no key or speed carries over. Fresh also clears the hero
        // pointers, so Hero must follow it before any check.
        Fresh();
        Hero();
        Frame(c.press);
        engine().RunFrame();  // held
        EXPECT_EQ(body->direction, c.direction);
        EXPECT_FLOAT_EQ(body->vectorSpeed.x, static_cast<float>(c.direction) * body->speed);
        Frame(c.release);
        EXPECT_EQ(body->direction, 0) << "letting go stops the hero";
        EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f);
    }
    // Each way of jumping gets its own world and recording device, so a count of one sound belongs
    // to this press alone.
    for (const auto& jump : std::vector<std::function<void(engine::Input&)>>{
             [](auto& in) { in.KeyDown(Key::Space); }, [](auto& in) { in.KeyDown(Key::Up); },
             [](auto& in) { in.KeyDown(Key::W); }, [](auto& in) { in.ButtonDown(PadButton::South); }}) {
        Fresh();
        Hero();
        Frame(jump);
        EXPECT_GT(body->vectorSpeed.y, 0.0f);
        EXPECT_EQ(Played("jump"), 1);
    }
}

TEST_F(InputControllerTest, AHeldOnScreenDirectionWinsOverAKeyReleasedInTheSameFrame) {
    Hero();
    Frame([](engine::Input& in) { in.KeyDown(Key::A); });
    // Set while A is still down: the release in the next frame would stop the hero by itself, so a
    // direction of 1 afterwards shows that the held one is applied over it.
    input->SetMoveDirection(1);
    Frame([](engine::Input& in) { in.KeyUp(Key::A); });
    EXPECT_EQ(body->direction, 1);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, body->speed);
    engine().RunFrames(3);
    EXPECT_EQ(body->direction, 1) << "applied again every frame";
    input->SetMoveDirection(0);
    engine().RunFrame();
    EXPECT_EQ(body->direction, 0);
    EXPECT_TRUE(FacingRight());
}

TEST_F(InputControllerTest, MoveInputEndsAKnockbackAndAJumpWithoutJumpsIsSilent) {
    // Set before Hero so that the hero starts out big and survives the hit; the dying test below
    // shows the same kind of hit killing a hero without this state.
    GameData::playerState = PlayerState::BIG;
    Hero();
    PastResetGrace();
    // The thing stands at x = -1 and the hero at 0, so the push goes away from it, to the right,
    // and the speed in x is positive.
    hero->TakeDamage(&Thing(-1.0f));
    // The change of size after the hit has to finish before the knockback is checked. The limit of
    // 100 frames, two seconds of game time, keeps a hero stuck in that state from hanging the
    // test.
    for (int i = 0; i < 100 && hero->isGrowUp; ++i) engine().RunFrame();
    ASSERT_TRUE(hero->isMoveTakeDamage);
    ASSERT_GT(body->vectorSpeed.x, 0.0f);

    // No jump is left after a hit: the jump key neither sounds nor jumps.
    const float vy = body->vectorSpeed.y;
    Frame([](engine::Input& in) { in.KeyDown(Key::Space); });
    EXPECT_EQ(Played("jump"), 0);
    // A jump would have raised the vertical speed; a lower value after the frame means that only
    // gravity changed it.
    EXPECT_LT(body->vectorSpeed.y, vy);
    EXPECT_FALSE(hero->isMoveTakeDamage) << "a keyboard jump input ends the knockback too";
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f);

    Fresh();
    // This must come after Fresh, which puts the run's fields back to their starting values.
    GameData::playerState = PlayerState::BIG;
    Hero();
    PastResetGrace();
    hero->TakeDamage(&Thing(-1.0f));
    for (int i = 0; i < 100 && hero->isGrowUp; ++i) engine().RunFrame();
    // The first frame of D ends the knockback and turns the hero, but gives no running speed yet.
    Frame([](engine::Input& in) { in.KeyDown(Key::D); });
    EXPECT_FALSE(hero->isMoveTakeDamage);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, 0.0f) << "the hero drops where it is";
    EXPECT_TRUE(FacingRight());
}

TEST_F(InputControllerTest, AutoMoveBlocksTheKeysButNotTheOnScreenOperations) {
    Hero();
    hero->isAutoMove = true;
    Frame([](engine::Input& in) {
        in.KeyDown(Key::A);
        in.KeyDown(Key::Space);
        in.KeyDown(Key::F);
    });
    EXPECT_EQ(body->direction, 0);
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 0.0f);

    // Called between frames, so the direction and the jump speed are checked at once, with
    // auto-move still on.
    input->SetMoveDirection(-1);
    EXPECT_EQ(body->direction, -1);
    input->Jump();
    EXPECT_GT(body->vectorSpeed.y, 0.0f);
    // Done first because firing works in this state, as the next test shows; the missing shot is
    // then due to auto-move.
    hero->GoSpecial();
    input->Fire();
    EXPECT_TRUE(TestBullet::launches.empty()) << "the hero itself refuses a shot while driven";
    input->CheckPipe();  // no pipe detector yet: nothing happens, nothing breaks
}

TEST_F(InputControllerTest, FireAndPipeKeysStandInForTheOnScreenButtons) {
    Hero();
    hero->GoSpecial();
    Frame([](engine::Input& in) { in.KeyDown(Key::F); });
    EXPECT_EQ(TestBullet::launches.size(), 1u);
    // F is let go before the pad button is pressed, so the second launch cannot come from a key
    // still held. The wait between them is 25 frames.
    Frame([](engine::Input& in) { in.KeyUp(Key::F); });
    RunSeconds(0.5f);
    Frame([](engine::Input& in) { in.ButtonDown(PadButton::West); });
    EXPECT_EQ(TestBullet::launches.size(), 2u);
}

TEST_F(InputControllerTest, ADyingHeroIgnoresEveryKeyAndOperation) {
    Hero();
    // Without this wait the hero would still be in its grace after the reset, and the hit has to
    // count.
    PastResetGrace();
    hero->TakeDamage(&Thing(0.5f));
    ASSERT_TRUE(hero->isDie);
    // A copy taken after the fatal hit, so the later checks measure change from the dying motion
    // and not from rest.
    const engine::Vector3 speed = body->vectorSpeed;
    Frame([](engine::Input& in) {
        in.KeyDown(Key::D);
        in.KeyDown(Key::Space);
    });
    input->SetMoveDirection(1);
    input->Jump();
    input->Fire();
    input->CheckPipe();
    // The direction is refused outright and not just left unapplied, so nothing stays held for
    // later frames.
    EXPECT_EQ(input->heldDirection(), 0);
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, speed.x);
    EXPECT_LT(body->vectorSpeed.y, speed.y) << "only gravity acts";
    EXPECT_EQ(Played("jump"), 0);
    EXPECT_TRUE(TestBullet::launches.empty());
}

}  // namespace
}  // namespace game
