/*
 * Stores events in the order they arrive and counts the dependency calls. The list is guarded by a
 * mutex while the statuses and counters are atomics, so a test can read them while a background
 * check runs. The first fix switches the check's answer from one preset status to the other.
 */
#include "platform/analytics/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::LogEvent(const std::string& name) {
    const std::lock_guard lock(mutex_);
    events_.push_back({name, std::nullopt, 0});
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    const std::lock_guard lock(mutex_);
    events_.push_back({name, parameter, value});
}

DependencyStatus RecordingAnalytics::CheckDependencies() {
    ++checks;
    return fixes > 0 ? statusAfterFix.load() : statusBeforeFix.load();
}

DependencyStatus RecordingAnalytics::FixDependencies() {
    ++fixes;
    return statusAfterFix.load();
}

std::vector<std::string> RecordingAnalytics::Names() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Event& event : events_) names.push_back(event.name);
    return names;
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::Events() const {
    const std::lock_guard lock(mutex_);
    return events_;
}

// The check and fix counters stay, so a fix made earlier still decides the status.
void RecordingAnalytics::Clear() {
    const std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace engine
