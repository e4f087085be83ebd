// The game's analytics as an engine service, found with Analytics::Of(engine). It forwards
// events to the installed backend (none installed: events are dropped with a debug line) and
// runs the SDK's dependency check in the background, answering on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsBackend.h"
#include "platform/engine/BackgroundTasks.h"
#include "platform/engine/Services.h"

namespace engine {

class Engine;

class Analytics final : public Service {
public:
    static Analytics& Of(Engine& engine);

    void SetBackend(std::shared_ptr<AnalyticsBackend> backend) { backend_ = std::move(backend); }
    AnalyticsBackend* backend() const { return backend_.get(); }

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, int value);

    // Checks the dependencies off the main thread and, when they are not available, asks
    // the backend to fix them and checks again. `onResult` gets the final status on the main
    // thread, at the start of a later frame. Without a backend the status is
    // UnavailableDisabled.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult);

    void BeginFrame() override { tasks_.Deliver(); }
    // Blocks until a running check has ended; its answer still waits for the next frame.
    void WaitForBackgroundWork() { tasks_.WaitForWork(); }

private:
    std::shared_ptr<AnalyticsBackend> backend_;
    BackgroundTasks tasks_;  // last member: its threads end before the backend goes
};

}  // namespace engine
