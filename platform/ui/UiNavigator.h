// Keyboard and gamepad use of the user interface: arrows, W A S D, the pad's cross or stick
// move a visible focus between the buttons a touch could reach right now (so only those of
// the top panel, as panels block what lies below); Enter, Space or the pad's south button
// press the focused one; Escape or the pad's east button press the top panel's back button.
// Owned by the UiSystem, which runs it once a frame after the touches.
#pragma once

#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Vector.h"

namespace engine {

class Engine;
class Input;
class Selectable;
class UiSystem;

enum class NavigationMove { None, Left, Right, Up, Down };

class UiNavigator final {
public:
    // The sprite of the ring drawn around the focused control.
    static constexpr const char* kFocusSprite = "ui/focus_ring";

    void Process(Engine& engine, UiSystem& system);
    // A touch puts the keys' focus away until the next key.
    void PointerUsed();
    // While suspended the keys do nothing here; the frame after, neither, as the key that
    // ended the wait may not be taken twice.
    void SetSuspended(bool suspended) {
        if (suspended_ && !suspended) skipFrame_ = true;
        suspended_ = suspended;
    }
    void Show() { showing_ = true; }

    // What the player can reach with the keys now, top panel first.
    std::vector<Selectable*> Reachable(const UiSystem& system) const;
    // The focused control, if the focus shows.
    Selectable* focused() const;
    bool showing() const { return showing_; }

    // The control a move leads to from `from`, among `candidates` (none when nothing lies
    // that way): the nearest ahead, where a step to the side counts double.
    static Selectable* Neighbour(const Selectable& from, NavigationMove move,
                                 const std::vector<Selectable*>& candidates);
    // Where the focus goes when it shows first or its control went away.
    static Selectable* Default(const std::vector<Selectable*>& candidates);

private:
    NavigationMove ReadMove(const Input& input);
    void Focus(Engine& engine, Selectable* target);
    void PlaceRing(Engine& engine, Selectable* target);

    ObjectHandle focusedObject_;
    Selectable* focused_ = nullptr;
    ObjectHandle ring_;
    bool showing_ = false;
    bool suspended_ = false;
    bool skipFrame_ = false;
    float stickX_ = 0.0f;  // last frame's stick, so a push moves once
};

}  // namespace engine
