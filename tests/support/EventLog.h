// A component that writes every engine callback it receives into a shared list, so tests
// can assert the order of lifecycle and trigger events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace testing_support {

using EventList = std::vector<std::string>;

// Several logs can share one list; their labels then show how callbacks of different objects
// interleave.
class EventLog final : public engine::Component {
public:
    EventLog(EventList& events, std::string label) : events_(events), label_(std::move(label)) {}

    // Optional actions run inside a callback, to test changes made during callbacks.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onDisable, onDestroy;
    std::function<void(engine::Collider2D&)> onTriggerEnter;
    // Turning this off keeps Update, FixedUpdate and LateUpdate out of the list; the counters and
    // the optional actions still run.
    bool logUpdates = true;
    // Silences the Enter, Stay and Exit entries, but onTriggerEnter is still called.
    bool logTriggers = true;
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        if (logUpdates) Record("Update", onUpdate);
        else if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        if (logUpdates) Record("FixedUpdate", onFixedUpdate);
        else if (onFixedUpdate) onFixedUpdate();
    }
    void LateUpdate() override {
        if (logUpdates) events_.push_back(label_ + ".LateUpdate");
    }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        // Reads like "a.Enter:b", with this log's label first and the other object's name last.
        if (logTriggers) events_.push_back(label_ + ".Enter:" + other.gameObject().name());
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        if (logTriggers) events_.push_back(label_ + ".Stay:" + other.gameObject().name());
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        if (logTriggers) events_.push_back(label_ + ".Exit:" + other.gameObject().name());
    }
    void OnApplicationPause(bool paused) override { events_.push_back(label_ + (paused ? ".Paused" : ".Resumed")); }

private:
    // The entry is written before the action runs, so whatever the action sets off is listed after
    // the callback that caused it.
    void Record(const char* what, const std::function<void()>& action) {
        events_.push_back(label_ + "." + what);
        if (action) action();
    }

    // Held by reference: the list has to outlive this component, including its OnDestroy, which
    // still writes to it.
    EventList& events_;
    std::string label_;
};

// Keeps only the entries that start with one of the prefixes.
inline EventList Filter(const EventList& events, const std::vector<std::string>& prefixes) {
    EventList kept;
    for (const auto& event : events) {
        for (const auto& prefix : prefixes) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            if (event.rfind(prefix, 0) == 0) {
                kept.push_back(event);
                // Stops at the first match, so an event that fits two prefixes is kept once. With
                // no prefixes at all nothing is kept.
                break;
            }
        }
    }
    return kept;
}

}  // namespace testing_support
