// Routes touches to the user interface and holds what all canvases share (sprite fonts).
// Each pointer that goes down is hit-tested against the canvases, top first; the element it
// lands on is pressed, and a click happens when that pointer comes up over it again. An
// element without a touch handler still catches the touch, so panels block what is below.
// Controls marked pressOnSlide follow the finger instead: sliding onto one presses it, and so
// does a finger resting where one comes into reach (the panel over it closed).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Services.h"
#include "platform/engine/Vector.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigator.h"

namespace engine {

class Canvas;
class Engine;
class Selectable;

class UiSystem final : public Service {
public:
    static UiSystem& Of(Engine& engine);

    void RegisterSpriteFont(const std::string& name, SpriteFont font) { spriteFonts_[name] = std::move(font); }
    const SpriteFont* FindSpriteFont(const std::string& name) const;

    struct Hit {
        bool blocked = false;              // something of the interface is under the point
        Selectable* selectable = nullptr;  // what reacts to it, if anything
    };
    // What a touch at this canvas point lands on.
    Hit HitTest(Vector2 point) const;

    // Handles this frame's pointer events once, however many canvases ask.
    void ProcessFrame(Engine& engine);
    void Process(const PointerEvent& event);
    // Whether a pointer went down on the interface rather than on the game (for game input).
    bool IsPointerOverUi(int pointerId) const;
    // The keys' and pad's focus.
    const UiNavigator& navigator() const { return navigator_; }
    // While a screen waits for a key to bind, the keys do not move or press the focus.
    void SetCapturingKeys(bool capturing) { navigator_.SetSuspended(capturing); }
    // Shows the focus from the next frame on, as after a key (a gamepad player's start).
    void ShowFocus() { navigator_.Show(); }

private:
    friend class Canvas;
    friend class UiNavigator;
    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas);
    std::vector<Canvas*> CanvasesTopFirst() const;

    struct Press {
        ObjectHandle target;  // the pressed element's object (may go away meanwhile)
        Selectable* selectable = nullptr;
        bool over = false;
        bool onUi = false;
        Vector2 position{};  // where the pointer was last seen
    };
    Selectable* Resolve(const Press& press) const;
    // Hands a moving finger over between slide-pressed controls; true when it did anything.
    bool SlideOver(Press& press, Selectable* current, Selectable* under);
    // Pointers held on nothing that reacts press a slide-pressed control now under them.
    void PressControlsUnderRestingPointers();

    std::vector<Canvas*> canvases_;
    std::map<std::string, SpriteFont> spriteFonts_;
    std::map<int, Press> presses_;
    std::uint64_t processedFrame_ = 0;
    UiNavigator navigator_;
};

}  // namespace engine
