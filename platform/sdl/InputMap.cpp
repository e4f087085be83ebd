#include "platform/sdl/InputMap.h"

#include <algorithm>

namespace engine {

std::optional<Key> KeyForScancode(SDL_Scancode scancode) {
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.scancode == scancode) return binding.key;
    }
    return std::nullopt;
}

std::optional<PadButton> PadButtonFor(SDL_GameControllerButton button) {
    for (const PadBinding& binding : kPadBindings) {
        if (binding.button == button) return binding.padButton;
    }
    return std::nullopt;
}

float StickToUnit(std::int16_t value) {
    // The negative side has one step more; dividing both by the positive range and clamping
    // makes full deflection exactly 1 either way.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace engine
