/*
 * Tracks the mouse and each finger as a press that begins in the picture, moves and ends. Mouse
 * and Finger choose the track and reject events that do not fit its state; Map then converts the
 * position and updates the track. A track's `down` flag decides both how a position is mapped and
 * whether a finger slot is taken. ReleaseAll ends the open presses from the last positions stored
 * there.
 */
#include "platform/sdl/PointerMapper.h"

#include <algorithm>

namespace engine {

std::optional<PointerEvent> PointerMapper::Map(Track& track, int id, PointerPhase phase, Vector2 window,
                                               const Letterbox& box) {
    if (phase == PointerPhase::Down) {
        const std::optional<Vector2> at = box.ToLogical(window);
        if (!at) return std::nullopt;  // pressed in the bars: not on the game
        track.down = true;
        track.last = *at;
        return PointerEvent{id, phase, *at};
    }
    // Only the mouse gets here, since Finger turns away moves and lifts of a finger that holds no
    // slot.
    if (!track.down) {
        // Hovering (the mouse with no button held) means something only over the picture.
        if (phase != PointerPhase::Move) return std::nullopt;
        const std::optional<Vector2> at = box.ToLogical(window);
        if (!at) return std::nullopt;
        return PointerEvent{id, phase, *at};
    }
    track.last = box.ToLogicalClamped(window);
    if (phase == PointerPhase::Up) track.down = false;
    return PointerEvent{id, phase, track.last};
}

std::optional<PointerEvent> PointerMapper::Mouse(PointerPhase phase, Vector2 window, const Letterbox& box) {
    // A second Down without an Up between them would give the game two presses and one release.
    if (phase == PointerPhase::Down && mouse_.down) return std::nullopt;
    return Map(mouse_, kMouseId, phase, window, box);
}

std::optional<PointerEvent> PointerMapper::Finger(std::int64_t fingerId, PointerPhase phase, Vector2 window,
                                                  const Letterbox& box) {
    int slot = SlotOf(fingerId);
    if (phase == PointerPhase::Down) {
        if (slot >= 0) return std::nullopt;  // a second down for the same finger: already pressed
        slot = FreeSlot();
        if (slot < 0) return std::nullopt;  // more fingers than slots: the extra one is ignored
    } else if (slot < 0) {
        return std::nullopt;  // a finger whose press was ignored
    }
    Track& track = fingers_[static_cast<std::size_t>(slot)];
    auto event = Map(track, 1 + slot, phase, window, box);
    // Stored only once Map has accepted the press. A press in the bars leaves the slot free, so
    // that finger's later moves find no slot and are dropped.
    if (track.down) track.fingerId = fingerId;
    return event;
}

std::vector<PointerEvent> PointerMapper::ReleaseAll() {
    std::vector<PointerEvent> ended;
    if (mouse_.down) ended.push_back({kMouseId, PointerPhase::Up, mouse_.last});
    mouse_.down = false;
    for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
        // Later moves or lifts of these fingers are ignored until they press again.
        if (fingers_[slot].down) ended.push_back({1 + static_cast<int>(slot), PointerPhase::Up, fingers_[slot].last});
        fingers_[slot].down = false;
    }
    return ended;
}

int PointerMapper::fingersDown() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Track& t) { return t.down; }));
}

int PointerMapper::SlotOf(std::int64_t fingerId) const {
    for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
        // Lifted slots keep their old id, so `down` must be checked as well.
        if (fingers_[slot].down && fingers_[slot].fingerId == fingerId) return static_cast<int>(slot);
    }
    return -1;
}

int PointerMapper::FreeSlot() const {
    // The lowest free slot wins: with two fingers down as ids 1 and 2, lifting the first gives the
    // next finger id 1 again.
    for (std::size_t slot = 0; slot < fingers_.size(); ++slot) {
        if (!fingers_[slot].down) return static_cast<int>(slot);
    }
    return -1;
}

}  // namespace engine
