// Feeds SDL's input events into the engine's Input: the keys of InputMap, game controllers
// (opened when plugged in, closed when pulled out), the mouse as pointer 0 and each finger
// as its own pointer, all mapped through the pointer letterbox (in window coordinates).
// Owns the open controllers; the engine must outlive it.
#pragma once

#include <SDL_events.h>
#include <map>

#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PointerMapper.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {

class Engine;

class SdlInput final {
public:
    explicit SdlInput(Engine& engine);

    // Returns whether the event was input (and so taken).
    bool Handle(const SDL_Event& event, const Letterbox& pointerBox);
    // Lets go of every key, button and pointer, as when the window loses focus.
    void ReleaseAll();
    std::size_t controllerCount() const { return controllers_.size(); }

private:
    bool HandleKey(const SDL_KeyboardEvent& key);
    bool HandleController(const SDL_Event& event);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);
    bool HandleMouse(const SDL_Event& event, const Letterbox& box);
    bool HandleFinger(const SDL_TouchFingerEvent& finger, const Letterbox& box);
    void Send(const std::optional<PointerEvent>& event);

    Engine& engine_;
    PointerMapper pointers_;
    std::map<SDL_JoystickID, ControllerPtr> controllers_;
};

}  // namespace engine
