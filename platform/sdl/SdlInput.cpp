/*
 * Sorts each SDL event by type and turns it into calls on the engine's Input. Keys, pad buttons
 * and the stick are translated here and passed straight on, while mouse and finger positions go
 * through the pointer mapper, and Send forwards what it yields. The map of open controllers links
 * the events that add and remove a pad. The result of a handler travels back through Handle, so
 * the caller learns whether the event was taken.
 */
#include "platform/sdl/SdlInput.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdl/InputMap.h"

namespace engine {
namespace {

PointerPhase MousePhase(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN) return PointerPhase::Down;
    return type == SDL_MOUSEBUTTONUP ? PointerPhase::Up : PointerPhase::Move;
}

// Handle lets only finger down, up and motion events through, so what is neither down nor up here
// is a motion.
PointerPhase FingerPhase(Uint32 type) {
    if (type == SDL_FINGERDOWN) return PointerPhase::Down;
    return type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move;
}

}  // namespace

SdlInput::SdlInput(Engine& engine) : engine_(engine) {}

// False covers more than foreign event types: an unmapped key or pad button, a stick axis other
// than left X and a mouse button other than the left one are declined too.
bool SdlInput::Handle(const SDL_Event& event, const Letterbox& pointerBox) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return HandleController(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event, pointerBox);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, pointerBox);
        default:
            return false;
    }
}

// Held keys and buttons are dropped first, then the mapper ends its own pointers and each ending
// is sent on. Controllers stay open, so a pad works again without being plugged in anew.
void SdlInput::ReleaseAll() {
    Input::Of(engine_).ReleaseAll();
    for (const PointerEvent& ended : pointers_.ReleaseAll()) Input::Of(engine_).Pointer(ended);
}

bool SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    Input& input = Input::Of(engine_);
    // Scancode names ("X", "Left Shift") are SDL's own and stable, so they are what a
    // settings panel saves.
    const std::string name = SDL_GetScancodeName(key.keysym.scancode);
    // Runs before any mapping is looked up, so a key that is bound to nothing is still announced
    // by name, once per press and not for its repeats.
    if (key.type == SDL_KEYDOWN && key.repeat == 0 && !name.empty()) input.KeyNamed(name);
    // A binding made by name wins; the fixed scancode table is asked only when there is none.
    std::optional<Key> mapped = input.BoundKey(name);
    if (!mapped) mapped = KeyForScancode(key.keysym.scancode);
    if (!mapped) return false;
    if (key.type == SDL_KEYDOWN) {
        input.KeyDown(*mapped);  // a repeat is ignored there: the key is already held
    } else {
        input.KeyUp(*mapped);
    }
    return true;
}

bool SdlInput::HandleController(const SDL_Event& event) {
    Input& input = Input::Of(engine_);
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);  // here `which` is a device index
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);  // and here an instance id
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return false;
            input.SetPadAxisX(StickToUnit(event.caxis.value));
            return true;
        default:
            break;
    }
    // Only button down and up events get this far, which is what makes reading event.cbutton
    // valid.
    const auto mapped = PadButtonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button));
    if (!mapped) return false;
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        input.ButtonDown(*mapped);
    } else {
        input.ButtonUp(*mapped);
    }
    return true;
}

// SDL opens a pad by device index but reports its removal by instance id, so the handle is filed
// under the instance id for CloseController to find.
void SdlInput::OpenController(int deviceIndex) {
    ControllerPtr controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        Log::Warning("game controller ", deviceIndex, " does not open (", SDL_GetError(), "); it is ignored");
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
    const char* name = SDL_GameControllerName(controller.get());
    Log::Debug("game controller connected: ", name != nullptr ? name : "(unnamed)");
    controllers_[instance] = std::move(controller);
}

void SdlInput::CloseController(SDL_JoystickID instance) {
    // A pad that failed to open was never filed, so its removal ends here and leaves the buttons
    // held on another pad alone.
    if (controllers_.erase(instance) == 0) return;
    // Whatever that pad held is let go, or the hero would keep running.
    Input& input = Input::Of(engine_);
    // Input's button calls name no pad, so each PadButton value from 0 up to Count is released,
    // held or not.
    for (std::size_t b = 0; b < static_cast<std::size_t>(PadButton::Count); ++b)
        input.ButtonUp(static_cast<PadButton>(b));
    input.SetPadAxisX(0.0f);
}

// Motion and button events live in different members of the SDL_Event union, so the type is
// settled before either is read.
bool SdlInput::HandleMouse(const SDL_Event& event, const Letterbox& box) {
    if (event.type == SDL_MOUSEMOTION) {
        // A touch screen also reports its fingers as a mouse; the fingers are handled as such.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        Send(pointers_.Mouse(PointerPhase::Move,
                             {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, box));
        return true;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
    Send(pointers_.Mouse(MousePhase(event.type),
                         {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, box));
    return true;
}

// A finger at x 0.25 in a window 1280 wide lands at 320, the same window coordinates the mouse
// uses, so both can share one letterbox.
bool SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, const Letterbox& box) {
    // Finger positions are fractions of the window.
    const Vector2 window{finger.x * static_cast<float>(box.windowWidth()),
                         finger.y * static_cast<float>(box.windowHeight())};
    Send(pointers_.Finger(finger.fingerId, FingerPhase(finger.type), window, box));
    return true;
}

// An empty value means the mapper has nothing to report; the handlers still count the SDL event as
// taken.
void SdlInput::Send(const std::optional<PointerEvent>& event) {
    if (event) Input::Of(engine_).Pointer(*event);
}

}  // namespace engine
