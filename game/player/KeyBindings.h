// Which keyboard key does each of the hero's actions. Out of the box A, D, Space, F and S
// (the arrows, W, J and a gamepad always work as well); the settings panel moves an action
// to another key, kept in the preference store as the key's name. Stateless: the store holds
// the bindings and Apply hands them to the engine's input.
#pragma once

#include <array>
#include <string>

#include "platform/input/Input.h"

namespace engine {
class Engine;
}

namespace game {

struct KeyAction {
    const char* name;            // saved as "Key_" + name
    const char* label;           // what the settings panel calls it
    const char* defaultKeyName;  // the key's name as the shell names it
    engine::Key key;             // the game key the action reads
};

class KeyBindings final {
public:
    KeyBindings() = delete;

    static const std::array<KeyAction, 5>& Actions();
    // The name of the key that does the action now.
    static std::string KeyNameFor(const KeyAction& action);
    // Whether a key may be given an action: the keys that steer the menus and pause the
    // game (arrows, Enter, Escape, P) keep their meaning.
    static bool IsBindable(const std::string& keyName);
    // Gives the action the key; the action that had the key takes this one's old key, so
    // every action keeps exactly one key. Unknown actions and unbindable keys change nothing.
    static bool Bind(const std::string& action, const std::string& keyName);
    // Puts every action back on its own key.
    static void ResetAll();
    // Hands the saved bindings to the input: a moved action's key stands for its game key,
    // and the key it left does nothing.
    static void Apply(engine::Engine& engine);
};

}  // namespace game
