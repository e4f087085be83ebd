/*
 * Turns settings documents into a flat map of text values and moves them through two stages: a
 * background fetch parses and checks a document, a main-thread continuation stores it in fetched_,
 * and ActivateAsync moves it into active_ and writes the cache. The background part works on
 * copies and returns its result and problems, so the members are touched on the main thread only.
 * Callbacks that need no background work wait in nextFrame_, which BeginFrame drains before it
 * delivers finished fetches. SetCacheFile replaces the active values, so it belongs before the
 * first activation.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <charconv>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/json/JsonDocument.h"
#include "platform/engine/DecimalText.h"

namespace engine {
namespace {

// Integers take their own path, so 12 becomes "12"; other numbers, such as 0.5, go through
// ShortestDecimal.
std::string NumberText(const JsonValue& value) {
    if (value.IsInt()) return std::to_string(value.AsInt(0));
    return ShortestDecimal(value.AsDouble(0.0));
}

// Returns nullopt for null, arrays and objects, which ParseDocument reports and skips without
// refusing the document.
std::optional<std::string> ValueText(const JsonValue& value) {
    if (value.IsString()) return value.AsString("");
    if (value.IsNumber()) return NumberText(value);
    if (value.IsBool()) return value.AsBool(false) ? "true" : "false";
    return std::nullopt;
}

// JSON has no escapes for what a key may hold, but a log line should not carry it raw.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61, below 0x20, and
    // turn into '?'. With it only control characters such as a newline are replaced.
    for (const char c : text.substr(0, 80)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    out += text.size() > 80 ? "...\"" : "\"";
    return out;
}

// A document with one wrong value is not used at all: taking its other values would mix
// two versions of the operator's settings.
bool PassesCheck(const RemoteConfig::Values& values, const RemoteConfig::ValuesCheck& check,
                 const std::string& source, std::vector<std::string>& problems) {
    if (!check) return true;
    const std::vector<std::string> wrong = check(values);
    if (wrong.empty()) return true;
    for (const std::string& problem : wrong) problems.push_back(problem + ", from " + source);
    // Pushed after the single problems because FetchAsync hands the last problem to the caller as
    // the task's error.
    problems.push_back("remote settings from " + source + " not used, as a value is wrong; the settings in force stay");
    return false;
}

// Reverses the millisecond count that SaveCache writes as "fetchTime".
std::chrono::system_clock::time_point FromMilliseconds(long long milliseconds) {
    return std::chrono::system_clock::time_point{std::chrono::milliseconds{milliseconds}};
}

}  // namespace

RemoteConfig& RemoteConfig::Of(Engine& engine) {
    if (RemoteConfig* config = engine.services().Find<RemoteConfig>()) return *config;
    return engine.services().Emplace<RemoteConfig>();
}

std::optional<RemoteConfig::Values> RemoteConfig::ParseDocument(const std::string& text, const std::string& source,
                                                                std::vector<std::string>& problems) {
    const auto parsed = JsonDocument::Parse(text, source);
    if (!parsed.Ok()) {
        problems.push_back("remote settings from " + parsed.Error().Text());
        return std::nullopt;
    }
    JsonValue root = parsed.Document().Root();
    // {"entries": {"a": 1}} yields a = "1". If "entries" is not an object, the root itself is read
    // and "entries" is treated like any other key.
    if (root.Get("entries").IsObject()) root = root.Get("entries");
    if (!root.IsObject()) {
        problems.push_back("remote settings from " + source + ": expected an object of settings, found " +
                           root.Describe());
        return std::nullopt;
    }
    // An empty object gives an empty map, which is a success; only nullopt means the document was
    // refused.
    Values values;
    for (const JsonMember& member : root.Members()) {
        if (std::optional<std::string> valueText = ValueText(member.value)) {
            values[member.key] = std::move(*valueText);
        } else {
            problems.push_back("remote setting " + Quoted(member.key) + " from " + source + ": " +
                               member.value.Describe() + " is not a setting value; ignored");
        }
    }
    return values;
}

std::string RemoteConfig::FormatTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The formatted text takes 23 characters and a terminator, so 40 is enough for four-digit
    // years.
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return std::string(text, length);
}

void RemoteConfig::SetCacheFile(std::filesystem::path file) {
    cacheFile_ = std::move(file);
    // With an error code, exists does not throw; a path that cannot be examined counts as missing.
    std::error_code missing;
    if (cacheFile_.empty() || !std::filesystem::exists(cacheFile_, missing)) return;
    std::string error;
    const std::optional<std::string> text = ReadTextFile(cacheFile_, error);
    if (!text) {
        Log::Error("remote settings cache ", error, "; starting without cached settings");
        return;
    }
    const auto parsed = JsonDocument::Parse(*text, cacheFile_.string());
    const JsonValue values = parsed.Document().Root().Get("values");
    if (!parsed.Ok() || !values.IsObject()) {
        Log::Error("remote settings cache ", cacheFile_.string(),
                   " is unreadable; starting without cached settings");
        return;
    }
    // Cleared only once the cache has proved readable, so the failure paths above leave the active
    // values alone.
    active_.clear();
    for (const JsonMember& member : values.Members()) {
        // SaveCache writes strings only, so a value of another type did not come from it and is
        // skipped.
        if (member.value.IsString()) active_[member.key] = member.value.AsString("");
    }
    const double milliseconds = parsed.Document().Root().Get("fetchTime").AsDouble(0.0);
    // Only the time is restored. lastFetchStatus and lastSuccess_ stay untouched, so cached values
    // never spare the first fetch of a launch from asking the sources.
    info_.fetchTime = FromMilliseconds(static_cast<long long>(milliseconds));
}

void RemoteConfig::SaveCache() const {
    if (cacheFile_.empty()) return;
    nlohmann::json document;
    document["fetchTime"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(info_.fetchTime.time_since_epoch()).count();
    // Without this an empty active_ would be saved as null, which SetCacheFile rejects because it
    // expects an object.
    document["values"] = nlohmann::json::object();
    for (const auto& [key, value] : active_) document["values"][key] = value;
    // The replace handler substitutes invalid UTF-8; the default one would throw from dump.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Written beside and renamed over, so a crash leaves the old cache or the new one whole.
    std::filesystem::path temporary = cacheFile_;
    temporary += ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first lets good() see errors of writes that were still buffered.
        out.flush();
        if (!out.good()) {
            Log::Error("remote settings cache ", temporary.string(), " cannot be written");
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, cacheFile_, error);
    if (error) Log::Error("remote settings cache ", cacheFile_.string(), " cannot be replaced: ", error.message());
}

RemoteConfig::FetchOutcome RemoteConfig::FetchFrom(const std::vector<std::shared_ptr<RemoteConfigFetcher>>& fetchers,
                                                   const ValuesCheck& check, const std::atomic<bool>& stopping) {
    FetchOutcome outcome;
    if (fetchers.empty()) outcome.problems.push_back("remote settings: no source is configured");
    for (const auto& fetcher : fetchers) {
        if (stopping) break;
        FetchResponse response = fetcher->Fetch(stopping);
        if (!response.ok) {
            // Problems of earlier sources stay in the outcome even when a later one succeeds, so
            // they are still logged.
            outcome.problems.push_back("remote settings not fetched from " + response.error);
            continue;
        }
        std::optional<Values> values = ParseDocument(response.body, fetcher->Describe(), outcome.problems);
        if (!values || !PassesCheck(*values, check, fetcher->Describe(), outcome.problems)) continue;
        outcome.ok = true;
        outcome.values = std::move(*values);
        break;
    }
    return outcome;
}

void RemoteConfig::FetchAsync(std::chrono::milliseconds cacheExpiration,
                              std::function<void(const FetchTask&)> continuation) {
    const auto now = std::chrono::steady_clock::now();
    // The steady clock keeps this independent of changes to the system time. With a success 3
    // minutes ago, an expiration of 10 minutes skips the sources; an expiration of zero always
    // asks them.
    if (lastSuccess_ && now - *lastSuccess_ < cacheExpiration) {
        // Queued instead of called here, so the continuation never runs inside FetchAsync.
        // fetched_ is not refilled on this path.
        nextFrame_.push_back([this, continuation = std::move(continuation)] {
            info_.lastFetchStatus = LastFetchStatus::Success;
            if (continuation) continuation(FetchTask{});
        });
        return;
    }
    // fetchers_ and check_ are copied into the task, so setting new ones meanwhile does not
    // disturb a running fetch.
    tasks_.Run([this, fetchers = fetchers_, check = check_, continuation = std::move(continuation)](
                   const std::atomic<bool>& stopping) -> BackgroundTasks::Continuation {
        FetchOutcome outcome = FetchFrom(fetchers, check, stopping);
        return [this, outcome = std::move(outcome), continuation] {
            for (const std::string& problem : outcome.problems) Log::Error(problem);
            FetchTask task;
            if (outcome.ok) {
                // A failure leaves fetched_ and lastSuccess_ as they were, so values from an
                // earlier fetch can still be activated.
                fetched_ = outcome.values;
                // The cache holds whole milliseconds; flooring here makes the time equal before
                // and after a reload.
                fetchedTime_ = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
                lastSuccess_ = std::chrono::steady_clock::now();
                info_.lastFetchStatus = LastFetchStatus::Success;
            } else {
                info_.lastFetchStatus = LastFetchStatus::Failure;
                task.isFaulted = true;
                task.error = outcome.problems.empty() ? "no source answered" : outcome.problems.back();
            }
            if (continuation) continuation(task);
        };
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> onDone) {
    bool activated = false;
    if (fetched_) {
        // Compared before the move below empties fetched_. Identical values with a newer fetch
        // time also count as activated, and with nothing fetched the result stays false.
        activated = *fetched_ != active_ || info_.fetchTime != fetchedTime_;
        active_ = std::move(*fetched_);
        // A moved-from optional still holds a value, so without the reset the next activation
        // would take the emptied map.
        fetched_.reset();
        info_.fetchTime = fetchedTime_;
        SaveCache();
    }
    nextFrame_.push_back([onDone = std::move(onDone), activated] {
        if (onDone) onDone(activated);
    });
}

// Keys come out sorted, as the map keeps them.
std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active_) keys.push_back(key);
    return keys;
}

std::optional<std::string> RemoteConfig::GetValue(const std::string& key) const {
    const auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

void RemoteConfig::BeginFrame() {
    std::vector<std::function<void()>> due;
    // A callback may call FetchAsync or ActivateAsync, which append to nextFrame_. Swapping first
    // keeps this loop's iterators valid and leaves those additions for the next frame.
    due.swap(nextFrame_);
    for (auto& step : due) step();
    tasks_.Deliver();
}

}  // namespace engine
