/*
 * Runs SDL scancodes, controller buttons and raw stick values through the lookup functions and
 * compares the results with tables of expected values, where nullopt stands for an input the game
 * ignores. The lookups are checked by example, and the binding tables behind them are also walked
 * whole, so a game key or pad button left without a binding fails even if no example row mentions
 * it. The tests are pure table checks: they open no window and no controller.
 */
#include "platform/sdl/InputMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>
#include <set>

using engine::Key;
using engine::PadButton;

namespace {

TEST(InputMap, KeysSitWhereTheGameReadsThem) {
    struct Case {
        SDL_Scancode scancode;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_W, Key::W},
        {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_F, Key::F},
        {SDL_SCANCODE_J, Key::J},
        {SDL_SCANCODE_K, Key::K},
        {SDL_SCANCODE_P, Key::P},
        // Keys the game has no use for, and the shell's own fullscreen key.
        {SDL_SCANCODE_Q, std::nullopt},
        {SDL_SCANCODE_F11, std::nullopt},
        {SDL_SCANCODE_LSHIFT, std::nullopt},
        {SDL_SCANCODE_UNKNOWN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(engine::KeyForScancode(c.scancode), c.key);
    }
}

// Keys may repeat in the binding table, since Enter and Escape have two scancodes each, but a
// scancode may appear only once or its lookup would be ambiguous.
TEST(InputMap, EveryKeyOfTheGameHasAScancodeAndNoScancodeTwoKeys) {
    std::set<Key> bound;
    std::set<SDL_Scancode> scancodes;
    for (const engine::KeyBinding& binding : engine::kKeyBindings) {
        bound.insert(binding.key);
        // insert().second is false when the scancode is already in the set, so a duplicate row
        // fails here and is reported by its SDL name.
        EXPECT_TRUE(scancodes.insert(binding.scancode).second) << SDL_GetScancodeName(binding.scancode);
    }
    // This relies on Count coming last in an enum numbered from zero. Adding a Key before Count
    // without a binding leaves the set one short.
    EXPECT_EQ(bound.size(), static_cast<std::size_t>(Key::Count));
}

TEST(InputMap, ControllerButtonsByTheirPlaceOnThePad) {
    struct Case {
        SDL_GameControllerButton button;
        std::optional<PadButton> padButton;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::South},
        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
        {SDL_CONTROLLER_BUTTON_X, PadButton::West},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, std::nullopt},
        {SDL_CONTROLLER_BUTTON_INVALID, std::nullopt},
    };
    for (const Case& c : cases) {
        // One expectation serves all the rows, so the button's number is what tells a failing row
        // apart.
        SCOPED_TRACE(static_cast<int>(c.button));
        EXPECT_EQ(engine::PadButtonFor(c.button), c.padButton);
    }
    std::set<PadButton> bound;
    for (const engine::PadBinding& binding : engine::kPadBindings) bound.insert(binding.padButton);
    EXPECT_EQ(bound.size(), static_cast<std::size_t>(PadButton::Count));
}

TEST(InputMap, StickReadingsBecomeMinusOneToOne) {
    struct Case {
        std::int16_t raw;
        float unit;
    };
    // The expected values take 32767 as full scale: 16384 / 32767 is about 0.50002 and -8192 /
    // 32767 about -0.25001. The int16 range reaches one step further down than up, so -32768 and
    // -32767 are both expected at -1 within the tolerance.
    const Case cases[] = {{0, 0.0f},       {32767, 1.0f},     {-32768, -1.0f},
                          {-32767, -1.0f}, {16384, 0.50002f}, {-8192, -0.25001f}};
    for (const Case& c : cases) EXPECT_NEAR(engine::StickToUnit(c.raw), c.unit, 1e-4f) << c.raw;
}

}  // namespace
