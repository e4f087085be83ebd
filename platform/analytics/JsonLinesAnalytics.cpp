/*
 * Appends events as JSON lines to a file that is opened on first need and then kept open. Append,
 * CheckDependencies and FixDependencies may run on different threads, so they share the stream
 * through OpenLocked, under mutex_.
 */
#include "platform/analytics/JsonLinesAnalytics.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Log.h"

namespace engine {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}

}  // namespace

DependencyStatus JsonLinesAnalytics::CheckDependencies() {
    const std::lock_guard lock(mutex_);
    return OpenLocked() ? DependencyStatus::Available : DependencyStatus::UnavailableInvalid;
}

DependencyStatus JsonLinesAnalytics::FixDependencies() {
    std::error_code error;
    // The error is not examined here: if the folder is still missing, opening the file below fails
    // and gives the answer.
    std::filesystem::create_directories(file_.parent_path(), error);
    const std::lock_guard lock(mutex_);
    return OpenLocked() ? DependencyStatus::Available : DependencyStatus::UnavailableInvalid;
}

// The caller must hold mutex_. Append mode keeps the lines of earlier runs.
bool JsonLinesAnalytics::OpenLocked() {
    if (out_.is_open()) return true;
    out_.open(file_, std::ios::app);
    return out_.is_open();
}

void JsonLinesAnalytics::Append(const std::string& name, const std::optional<std::string>& parameter, int value) {
    nlohmann::json line;
    line["time"] = UtcNow();
    line["event"] = name;
    if (parameter) line["parameters"][*parameter] = value;
    // Names come from game code, but a stray byte must not throw: it is shown replaced.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    bool failed = false;
    {
        const std::lock_guard lock(mutex_);
        if (OpenLocked()) {
            out_ << text << '\n';
            out_.flush();
            failed = !out_.good();
            // Closing makes the next event open the file anew, so logging resumes once the file
            // can be written again.
            if (failed) out_.close();
        } else {
            failed = true;
        }
        if (failed && reportedFailure_) return;
        // A success clears the flag. With failure, failure, success, failure, the first and the
        // last are logged.
        reportedFailure_ = failed;
    }
    // Logged once per run of failures, not once per event.
    if (failed) Log::Warning("analytics file ", file_.string(), " cannot be written; event \"", name, "\" lost");
}

}  // namespace engine
