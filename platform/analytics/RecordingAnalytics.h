// Keeps every event instead of sending it, for tests; its dependency check answers what the
// test sets.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsBackend.h"

namespace engine {

class RecordingAnalytics final : public AnalyticsBackend {
public:
    struct Event {
        std::string name;
        std::optional<std::string> parameter;
        int value = 0;
        bool operator==(const Event&) const = default;
    };

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    DependencyStatus CheckDependencies() override;
    DependencyStatus FixDependencies() override;

    // The event names in order.
    std::vector<std::string> Names() const;
    std::vector<Event> Events() const;
    void Clear();

    // What the check reports until a fix; what it reports after one.
    std::atomic<DependencyStatus> statusBeforeFix{DependencyStatus::Available};
    std::atomic<DependencyStatus> statusAfterFix{DependencyStatus::Available};
    std::atomic<int> checks{0};
    std::atomic<int> fixes{0};

private:
    mutable std::mutex mutex_;
    std::vector<Event> events_;
};

}  // namespace engine
