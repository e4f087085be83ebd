// An event without arguments: a list of callbacks raised in the order they subscribed.
// Subscribing or unsubscribing inside a raise is safe: a callback removed during the raise
// is not called any more, one added during it is first called at the next raise. The
// subscriber owns its EventSubscription; dropping it unsubscribes, and it may outlive the
// event it came from (it then does nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class Event;

class EventSubscription final {
public:
    EventSubscription() = default;
    ~EventSubscription() { Reset(); }
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    // Unsubscribes now; nothing happens if already unsubscribed or the event is gone.
    void Reset();
    bool active() const;

private:
    friend class Event;
    EventSubscription(std::weak_ptr<void> listeners, std::uint64_t id) : listeners_(std::move(listeners)), id_(id) {}

    std::weak_ptr<void> listeners_;
    std::uint64_t id_ = 0;
};

class Event final {
public:
    Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] EventSubscription Subscribe(std::function<void()> callback);
    void Raise();
    std::size_t subscriberCount() const;

private:
    friend class EventSubscription;
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void()>> callback;
    };
    struct Listeners {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        bool Contains(std::uint64_t id) const;
        void Remove(std::uint64_t id);
    };
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace game
