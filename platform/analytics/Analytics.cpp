/*
 * Hands events straight to the installed backend on the calling thread, and sends the slow
 * dependency check to the background tasks. The check returns a continuation, which BeginFrame
 * delivers, so the caller's callback runs on the main thread. The service itself is created on the
 * first lookup through Of.
 */
#include "platform/analytics/Analytics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

Analytics& Analytics::Of(Engine& engine) {
    if (Analytics* analytics = engine.services().Find<Analytics>()) return *analytics;
    return engine.services().Emplace<Analytics>();
}

void Analytics::LogEvent(const std::string& name) {
    if (!backend_) {
        Log::Debug("analytics event \"", name, "\" dropped: no analytics backend");
        return;
    }
    backend_->LogEvent(name);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (!backend_) {
        Log::Debug("analytics event \"", name, "\" dropped: no analytics backend");
        return;
    }
    backend_->LogEvent(name, parameter, value);
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult) {
    // The task shares ownership, so SetBackend can swap the backend while a check is still running
    // on the old one.
    std::shared_ptr<AnalyticsBackend> backend = backend_;
    tasks_.Run([backend, onResult = std::move(onResult)](const std::atomic<bool>&) -> BackgroundTasks::Continuation {
        DependencyStatus status = DependencyStatus::UnavailableDisabled;
        if (backend) {
            status = backend->CheckDependencies();
            if (status != DependencyStatus::Available) {
                backend->FixDependencies();
                // The second check, not the value returned by the fix, decides the answer.
                status = backend->CheckDependencies();
            }
        }
        return [onResult, status] {
            if (onResult) onResult(status);
        };
    });
}

}  // namespace engine
