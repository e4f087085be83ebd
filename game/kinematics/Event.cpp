/*
 * Keeps callbacks in a shared list that subscriptions reference weakly, so either side may be
 * destroyed first. Subscribe hands out an id, Reset removes the entry with that id, and Raise
 * walks a copy while checking each id against the live list.
 */
#include "game/kinematics/Event.h"

#include <algorithm>

namespace game {

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(other.id_) {
    other.listeners_.reset();
    // Ids start at 1, so 0 matches no entry.
    other.id_ = 0;
}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        // Must come before the overwrite: once the old id is lost, its callback could no longer be
        // removed.
        Reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
        other.id_ = 0;
    }
    return *this;
}

void EventSubscription::Reset() {
    // Subscribe made this pointer from a Listeners, which makes the cast back from void valid.
    if (auto locked = listeners_.lock()) static_cast<Event::Listeners*>(locked.get())->Remove(id_);
    listeners_.reset();
    id_ = 0;
}

bool EventSubscription::active() const {
    auto locked = listeners_.lock();
    return locked && static_cast<const Event::Listeners*>(locked.get())->Contains(id_);
}

bool Event::Listeners::Contains(std::uint64_t id) const {
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
}

void Event::Listeners::Remove(std::uint64_t id) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; }),
                  entries.end());
}

Event::Event() : listeners_(std::make_shared<Listeners>()) {}

EventSubscription Event::Subscribe(std::function<void()> callback) {
    if (!callback) return {};
    const std::uint64_t id = listeners_->nextId++;
    // The shared_ptr lets the copy in Raise share the callable, keeping it alive even when it
    // unsubscribes itself while running.
    listeners_->entries.push_back({id, std::make_shared<std::function<void()>>(std::move(callback))});
    return EventSubscription(std::static_pointer_cast<void>(listeners_), id);
}

void Event::Raise() {
    // Work on a snapshot, and keep the list alive in case a callback destroys the event's owner.
    const std::shared_ptr<Listeners> keep = listeners_;
    const std::vector<Entry> snapshot = keep->entries;
    for (const Entry& entry : snapshot) {
        if (keep->Contains(entry.id)) (*entry.callback)();
    }
}

std::size_t Event::subscriberCount() const { return listeners_->entries.size(); }

}  // namespace game
