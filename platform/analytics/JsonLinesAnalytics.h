// The desktop's analytics: every event is appended to a file as one JSON object per line,
//   {"time":"2024-03-15T09:30:00Z","event":"claim_daily_login","parameters":{"index":2}}
// so that a run can be read back with any JSON-lines tool. The file lives in the player's
// data folder (kFileName). Each line is flushed at once: a crash loses no earlier event.
#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "platform/analytics/AnalyticsBackend.h"

namespace engine {

class JsonLinesAnalytics final : public AnalyticsBackend {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void LogEvent(const std::string& name) override { Append(name, std::nullopt, 0); }
    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        Append(name, parameter, value);
    }
    // Available when the file can be opened for appending.
    DependencyStatus CheckDependencies() override;
    // Creates the file's folder.
    DependencyStatus FixDependencies() override;

    const std::filesystem::path& file() const { return file_; }

private:
    void Append(const std::string& name, const std::optional<std::string>& parameter, int value);
    bool OpenLocked();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::ofstream out_;
    bool reportedFailure_ = false;
};

}  // namespace engine
