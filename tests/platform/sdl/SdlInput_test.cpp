/*
 * Hand-built SDL events go into SdlInput::Handle and the outcome is read back from the engine's
 * Input, so no window or device is needed. Handle's return value tells whether the event was used.
 * Pointer positions pass through the Letterbox given with the event and come out in logical
 * pixels. State builds up within a frame, so tests that check for fresh edges or events call
 * BeginFrame in between.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

using engine::Input;
using engine::Key;
using engine::Letterbox;
using engine::PadButton;
using engine::PointerPhase;
using engine::SdlInput;

namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Members initialise in declaration order: `engine` comes first because the other two are built
// from it.
struct SdlInputTest : testing::Test {
    engine::Engine engine;
    Input& input = Input::Of(engine);
    SdlInput sdlInput{engine};
    Letterbox window{1280, 720};
};

TEST_F(SdlInputTest, KeysPressHoldAndRelease) {
    EXPECT_TRUE(sdlInput.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), window));
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    // Ends the press edge while the key stays held. Without it GetKeyDown would still be true from
    // the first event, whatever the repeat did.
    input.BeginFrame();
    sdlInput.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1), window);  // the keyboard's repeat
    EXPECT_FALSE(input.GetKeyDown(Key::Space));
    sdlInput.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE), window);
    EXPECT_FALSE(input.GetKey(Key::Space));
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    EXPECT_FALSE(sdlInput.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Z), window));
}

TEST_F(SdlInputTest, ControllerButtonsAndTheLeftStick) {
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    EXPECT_TRUE(sdlInput.Handle(button, window));
    EXPECT_TRUE(input.GetButton(PadButton::South));
    button.type = SDL_CONTROLLERBUTTONUP;
    sdlInput.Handle(button, window);
    EXPECT_FALSE(input.GetButton(PadButton::South));

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // The axis range is lopsided, -32768 to 32767. Dividing by 32767 alone would give about
    // -1.00003, which EXPECT_FLOAT_EQ rejects.
    axis.caxis.value = -32768;
    EXPECT_TRUE(sdlInput.Handle(axis, window));
    EXPECT_FLOAT_EQ(input.padAxisX(), -1.0f);
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;  // the game reads no vertical stick
    axis.caxis.value = 32767;
    EXPECT_FALSE(sdlInput.Handle(axis, window));
    EXPECT_FLOAT_EQ(input.padAxisX(), -1.0f);
}

TEST_F(SdlInputTest, TheMouseIsPointerZeroInLogicalPixels) {
    // The scale is the smaller of 2400 / 1280 and 1080 / 720, so 1.5, which leaves a bar of 240 px
    // on either side. Window point (1200, 540) becomes ((1200 - 240) / 1.5, 540 / 1.5) = (640,
    // 360).
    const Letterbox phone(2400, 1080);
    sdlInput.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1200, 540), phone);
    sdlInput.Handle(MouseButton(SDL_MOUSEBUTTONUP, 1200, 540), phone);
    // The right button, and the mouse a touch screen makes up, are not pointers.
    EXPECT_FALSE(sdlInput.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1200, 540, SDL_BUTTON_RIGHT), phone));
    EXPECT_FALSE(
        sdlInput.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 1200, 540, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), phone));
    const auto& events = input.pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_NEAR(events[0].position.x, 640.0f, 1e-3f);
    EXPECT_NEAR(events[0].position.y, 360.0f, 1e-3f);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
}

TEST_F(SdlInputTest, FingersAreTheirOwnPointersThroughTheLetterbox) {
    const Letterbox phone(2400, 1080);
    sdlInput.Handle(FingerEvent(SDL_FINGERDOWN, 31, 0.25f, 0.5f), phone);  // x 600 of 2400
    sdlInput.Handle(FingerEvent(SDL_FINGERDOWN, 32, 0.75f, 0.5f), phone);  // x 1800
    sdlInput.Handle(FingerEvent(SDL_FINGERDOWN, 33, 0.02f, 0.5f), phone);  // in the left bar
    sdlInput.Handle(FingerEvent(SDL_FINGERUP, 31, 0.25f, 0.5f), phone);
    const auto& events = input.pointerEvents();
    // Finger 33 is at x 48, short of the picture's edge at 240, so its press adds no event. The
    // others land at (600 - 240) / 1.5 = 240 and (1800 - 240) / 1.5 = 1040.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].id, 1);
    EXPECT_NEAR(events[0].position.x, 240.0f, 1e-3f);
    EXPECT_EQ(events[1].id, 2);
    EXPECT_NEAR(events[1].position.x, 1040.0f, 1e-3f);
    // SDL's finger 31 became pointer 1 when pressed, as 0 is the mouse; its release must find that
    // same id.
    EXPECT_EQ(events[2].id, 1);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
}

TEST_F(SdlInputTest, ReleaseAllLetsGoOfKeysAndEndsPresses) {
    sdlInput.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D), window);
    sdlInput.Handle(FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f), window);
    // Drops the events of the two presses, so what is checked below comes from ReleaseAll alone.
    input.BeginFrame();
    sdlInput.ReleaseAll();
    EXPECT_FALSE(input.GetKey(Key::D));
    EXPECT_TRUE(input.GetKeyUp(Key::D));
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].id, 1);
    EXPECT_EQ(input.pointerEvents()[0].phase, PointerPhase::Up);
}

}  // namespace
