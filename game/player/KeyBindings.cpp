/*
 * Resolves, changes and applies the keyboard key of each hero action. Every lookup goes through
 * SavedOrDefault, so an empty or unbindable saved name falls back to the action's own key. Bind
 * and ResetAll only write the store; the engine's input follows once Apply has built a new map
 * from it.
 */
#include "game/player/KeyBindings.h"

#include <algorithm>
#include <map>

#include "game/data/DataManager.h"
#include "platform/engine/Engine.h"

namespace game {
namespace {

constexpr std::array<KeyAction, 5> kActions{{
    {"Left", "LEFT", "A", engine::Key::A},
    {"Right", "RIGHT", "D", engine::Key::D},
    {"Jump", "JUMP", "Space", engine::Key::Space},
    {"Fire", "FIRE", "F", engine::Key::F},
    {"Pipe", "PIPE", "S", engine::Key::S},
}};

const KeyAction* Find(const std::string& name) {
    const auto found =
        std::find_if(kActions.begin(), kActions.end(), [&](const KeyAction& a) { return name == a.name; });
    return found != kActions.end() ? &*found : nullptr;
}

// The key name saved for an action, with what is not bindable (a save edited by hand, a
// key this version reserves) read as the action's own key.
std::string SavedOrDefault(const KeyAction& action) {
    const std::string saved = DataManager::KeyBinding(action.name);
    return !saved.empty() && KeyBindings::IsBindable(saved) ? saved : action.defaultKeyName;
}

}  // namespace

const std::array<KeyAction, 5>& KeyBindings::Actions() { return kActions; }

std::string KeyBindings::KeyNameFor(const KeyAction& action) { return SavedOrDefault(action); }

bool KeyBindings::IsBindable(const std::string& keyName) {
    static const std::array<const char*, 9> kReserved{"Escape", "Return", "Keypad Enter", "Left", "Right", "Up",
                                                      "Down",   "P",      "AC Back"};
    // The match is exact and case-sensitive, and a name longer than 32 characters is refused
    // whatever it says.
    if (keyName.empty() || keyName.size() > 32) return false;
    return std::none_of(kReserved.begin(), kReserved.end(), [&](const char* reserved) { return keyName == reserved; });
}

bool KeyBindings::Bind(const std::string& action, const std::string& keyName) {
    const KeyAction* moving = Find(action);
    if (moving == nullptr || !IsBindable(keyName)) return false;
    // Copied before any write, because the swap below still needs the key this action is leaving.
    const std::string oldKey = KeyNameFor(*moving);
    for (const KeyAction& other : kActions) {
        if (&other != moving && KeyNameFor(other) == keyName) {
            // An own key is stored as an empty string. With Jump on F and Fire on Space, binding
            // Fire to F hands Space back to Jump, and both entries become empty.
            DataManager::SetKeyBinding(other.name, oldKey == other.defaultKeyName ? "" : oldKey);
        }
    }
    DataManager::SetKeyBinding(moving->name, keyName == moving->defaultKeyName ? "" : keyName);
    return true;
}

void KeyBindings::ResetAll() {
    for (const KeyAction& action : kActions) DataManager::SetKeyBinding(action.name, "");
}

void KeyBindings::Apply(engine::Engine& engine) {
    std::map<std::string, engine::Key> bindings;
    for (const KeyAction& action : kActions) {
        // Key::Count marks a left key as doing nothing. With Jump and Fire swapped, Space and F
        // both start as Count, then the second loop makes F act as Key::Space and Space as Key::F.
        const std::string now = KeyNameFor(action);
        if (now != action.defaultKeyName) bindings.emplace(action.defaultKeyName, engine::Key::Count);
    }
    // Set after the left keys, so a key one action left and another took does the new one.
    for (const KeyAction& action : kActions) {
        const std::string now = KeyNameFor(action);
        if (now != action.defaultKeyName) bindings[now] = action.key;
    }
    engine::Input::Of(engine).SetKeyBindings(std::move(bindings));
}

}  // namespace game
