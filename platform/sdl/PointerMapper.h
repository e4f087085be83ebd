// Turns mouse and finger positions in window coordinates into the engine's pointer events:
// id 0 for the mouse and 1 + a slot for each finger (slots are reused once a finger lifts,
// so ids stay small while several fingers are down), mapped through the letterbox. A press
// in the bars is ignored; a drag that strays into them is held at the picture's edge, so
// every press the game saw also ends. Pure logic, tested without SDL.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"

namespace engine {

class PointerMapper final {
public:
    static constexpr int kMouseId = 0;
    static constexpr int kMaxFingers = 10;  // more at once than a phone reports

    // The left button's presses and releases, and moves (hovering moves only inside the picture).
    std::optional<PointerEvent> Mouse(PointerPhase phase, Vector2 window, const Letterbox& box);
    // A finger of the touch screen, known by the system's id for it.
    std::optional<PointerEvent> Finger(std::int64_t fingerId, PointerPhase phase, Vector2 window, const Letterbox& box);
    // Ends every press still down where it was last seen, as when the app loses focus.
    std::vector<PointerEvent> ReleaseAll();

    bool mouseDown() const { return mouse_.down; }
    int fingersDown() const;

private:
    struct Track {
        bool down = false;
        std::int64_t fingerId = 0;
        Vector2 last{};
    };
    static std::optional<PointerEvent> Map(Track& track, int id, PointerPhase phase, Vector2 window,
                                           const Letterbox& box);
    int SlotOf(std::int64_t fingerId) const;
    int FreeSlot() const;

    Track mouse_;
    std::array<Track, kMaxFingers> fingers_{};
};

}  // namespace engine
