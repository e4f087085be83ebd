// What the player is doing this frame: keys held, pressed and released, the gamepad, and
// the pointers (mouse and fingers). The shell feeds events in as they come; the engine's
// frame start rolls "pressed this frame" over. Found with Input::Of(engine).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Services.h"
#include "platform/engine/Vector.h"

namespace engine {

class Engine;

enum class Key : std::uint8_t { A, D, W, S, Space, Left, Right, Up, Down, Enter, Escape, F, J, K, P, Count };

enum class PadButton : std::uint8_t { South, East, West, North, Start, DpadLeft, DpadRight, DpadUp, DpadDown, Count };

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// One pointer event in logical screen pixels (Graphics::screenSize, y down). Id 0 is the mouse;
// fingers have their own ids, so several can be down at once.
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{};
};

class Input final : public Service {
public:
    static Input& Of(Engine& engine);

    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }

    // Pressed this frame even while the game's keys are blocked: the user interface's own
    // reading, so that the keys still close what covers the game (a full-screen ad).
    bool GetKeyDownForInterface(Key key) const { return interfacePressed_[Index(key)]; }
    bool GetButtonDownForInterface(PadButton button) const { return interfacePadPressed_[Index(button)]; }

    bool GetButton(PadButton button) const { return padHeld_[Index(button)]; }
    bool GetButtonDown(PadButton button) const { return padPressed_[Index(button)]; }
    // The left stick's x, -1 (left) to 1 (right), with the dead zone already taken out.
    float padAxisX() const { return padAxisX_; }

    // Keys the player has moved to other actions: by the key's name as the shell names it
    // ("X", "Left Shift"), the game key it now stands for. Every held key is let go, as a
    // key held across the change would come up as another.
    void SetKeyBindings(std::map<std::string, Key> bindings);
    std::optional<Key> BoundKey(const std::string& keyName) const;
    // The name of a key that went down this frame, bound or not (empty when none), for a
    // settings panel waiting for the key to bind.
    const std::string& keyNameDown() const { return keyNameDown_; }
    void KeyNamed(std::string name) { keyNameDown_ = std::move(name); }

    // Pointer events of this frame, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }

    // Fed by the shell (or a test or replay) as events arrive.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void ButtonDown(PadButton button);
    void ButtonUp(PadButton button);
    void SetPadAxisX(float value);
    void Pointer(PointerEvent event) { pointerEvents_.push_back(event); }
    // Lets go of everything, as when the app loses focus.
    void ReleaseAll();

    // While something covers the whole app (a full-screen ad), keys, pad buttons and the stick
    // do not reach the game: what is held is let go at the first Block and presses are
    // ignored until the last Unblock. Pointers still arrive: the cover has its own buttons.
    void Block();
    void Unblock();
    bool blocked() const { return blocks_ > 0; }

    // Called at the start of each frame, before new events: forgets last frame's edges.
    void BeginFrame() override;

    static constexpr float kStickDeadZone = 0.25f;

private:
    template <typename E>
    static constexpr std::size_t Index(E value) {
        return static_cast<std::size_t>(value);
    }
    // Lets go of what the game holds; the interface's own reading stays.
    void ReleaseGameKeys();

    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtons = static_cast<std::size_t>(PadButton::Count);

    std::array<bool, kKeys> held_{}, pressed_{}, released_{};
    std::array<bool, kButtons> padHeld_{}, padPressed_{};
    float padAxisX_ = 0.0f;
    std::vector<PointerEvent> pointerEvents_;
    int blocks_ = 0;
    std::array<bool, kKeys> interfaceHeld_{}, interfacePressed_{};
    std::array<bool, kButtons> interfacePadHeld_{}, interfacePadPressed_{};
    std::map<std::string, Key> bindings_;
    std::string keyNameDown_;
};

}  // namespace engine
