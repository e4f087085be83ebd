// Where analytics events go: the phone's analytics SDK, a JSON-lines file on the desktop,
// a recorder in tests. An event has a name and at most one integer parameter.
#pragma once

#include <string>

namespace engine {

// The result of the analytics SDK's dependency check, as its status codes.
enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled = 1,  // switched off or not installed
    UnavailableInvalid = 2,   // present but unusable (the desktop: the event file cannot be written)
    UnavailableOther = 3,
};

const char* DependencyStatusName(DependencyStatus status);

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;

    // Both may take their time, so the Analytics service runs them off the main thread, one
    // after the other, while events may still be logged on the main thread: implementations
    // guard what the two sides share.
    virtual DependencyStatus CheckDependencies() = 0;
    // Tries to repair what the check found missing; returns the status after the repair.
    virtual DependencyStatus FixDependencies() = 0;
};

}  // namespace engine
