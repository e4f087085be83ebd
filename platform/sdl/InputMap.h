// Which SDL key and game-controller button is which of the game's inputs. Plain tables of
// SDL's enum values, so the tests read them without SDL running.
#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/input/Input.h"

namespace engine {

struct KeyBinding {
    SDL_Scancode scancode;
    Key key;
};

struct PadBinding {
    SDL_GameControllerButton button;
    PadButton padButton;
};

// Scancodes, not key codes: the keys sit where a QWERTY layout has them on every layout,
// which is what a movement cluster (A, D, W, S) needs.
inline constexpr std::array<KeyBinding, 17> kKeyBindings{{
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
    // Android's back button arrives as this scancode; it means what Escape means.
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_K, Key::K},
    {SDL_SCANCODE_P, Key::P},
}};

// SDL names the face buttons by their place on an Xbox pad (A at the bottom).
inline constexpr std::array<PadBinding, 9> kPadBindings{{
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
}};

std::optional<Key> KeyForScancode(SDL_Scancode scancode);
std::optional<PadButton> PadButtonFor(SDL_GameControllerButton button);
// A stick axis reading (-32768 to 32767) as -1 to 1; the dead zone is the engine's business.
float StickToUnit(std::int16_t value);

}  // namespace engine
