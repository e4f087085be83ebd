/*
 * Turns key, button and stick events into state that can be polled during a frame. Two readings
 * are kept side by side: the game's, which stops taking presses while blocked, and the
 * interface's, which goes on recording. Held state lasts until a release, while BeginFrame clears
 * the per-frame flags, so it has to run before the new frame's events arrive.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    if (Input* input = engine.services().Find<Input>()) return *input;
    return engine.services().Emplace<Input>();
}

void Input::KeyDown(Key key) {
    if (key == Key::Count) return;
    if (!interfaceHeld_[Index(key)]) interfacePressed_[Index(key)] = true;
    interfaceHeld_[Index(key)] = true;
    // The interface's reading is updated above this check, so a blocked press still reaches it.
    if (blocked()) return;
    if (held_[Index(key)]) return;  // key repeat is not a new press
    held_[Index(key)] = true;
    pressed_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    if (key == Key::Count) return;
    interfaceHeld_[Index(key)] = false;
    // A key the game does not hold, such as one pressed while blocked, yields no release.
    if (!held_[Index(key)]) return;
    held_[Index(key)] = false;
    released_[Index(key)] = true;
}

void Input::ButtonDown(PadButton button) {
    if (button == PadButton::Count) return;
    if (!interfacePadHeld_[Index(button)]) interfacePadPressed_[Index(button)] = true;
    interfacePadHeld_[Index(button)] = true;
    if (blocked()) return;
    if (padHeld_[Index(button)]) return;
    padHeld_[Index(button)] = true;
    padPressed_[Index(button)] = true;
}

void Input::ButtonUp(PadButton button) {
    if (button == PadButton::Count) return;
    interfacePadHeld_[Index(button)] = false;
    padHeld_[Index(button)] = false;
}

void Input::SetPadAxisX(float value) {
    if (blocked()) return;
    value = std::clamp(value, -1.0f, 1.0f);
    // Rescale past the dead zone, so a light push still starts at zero.
    const float magnitude = std::fabs(value);
    // With a dead zone of 0.25, a push of -0.625 gives 0.375 / 0.75 = 0.5, and copysign restores
    // the sign: -0.5.
    padAxisX_ = magnitude < kStickDeadZone ? 0.0f
                                           : std::copysign((magnitude - kStickDeadZone) / (1.0f - kStickDeadZone), value);
}

void Input::ReleaseAll() {
    interfaceHeld_.fill(false);
    interfacePadHeld_.fill(false);
    ReleaseGameKeys();
}

void Input::ReleaseGameKeys() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        // Held keys report a release this frame, so game code waiting for GetKeyUp still sees one.
        if (held_[i]) released_[i] = true;
        held_[i] = false;
    }
    padHeld_.fill(false);
    padAxisX_ = 0.0f;
}

void Input::Block() {
    // Blocks nest: only the first lets go of keys, and two Blocks need two Unblocks.
    if (blocks_++ > 0) return;
    ReleaseGameKeys();
    // A press earlier in this frame is not acted on after the cover came up.
    pressed_.fill(false);
    padPressed_.fill(false);
}

void Input::Unblock() {
    // A surplus Unblock is ignored; a negative count would leave the next Block without effect.
    if (blocks_ > 0) --blocks_;
}

void Input::SetKeyBindings(std::map<std::string, Key> bindings) {
    ReleaseAll();
    bindings_ = std::move(bindings);
}

std::optional<Key> Input::BoundKey(const std::string& keyName) const {
    const auto found = bindings_.find(keyName);
    if (found == bindings_.end()) return std::nullopt;
    return found->second;
}

void Input::BeginFrame() {
    interfacePressed_.fill(false);
    interfacePadPressed_.fill(false);
    keyNameDown_.clear();
    pressed_.fill(false);
    released_.fill(false);
    padPressed_.fill(false);
    pointerEvents_.clear();
}

}  // namespace engine
