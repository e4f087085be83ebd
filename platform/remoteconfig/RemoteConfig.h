// Remote settings as an engine service, found with RemoteConfig::Of(engine): the desktop's
// remote-configuration SDK. A fetch asks the sources in order in the background (the first
// that answers wins) and keeps what it brought apart; activation makes the fetched values
// the active ones, which the getters read. The active values are kept in a cache file
// between launches, so a launch without network reads those of the last good fetch.
//
// The settings document is a JSON object of keys and values (an object under "entries" is
// read instead when there is one); strings, numbers and booleans are values, kept as their
// text. Anything else, or a document that does not parse, is logged and left out. A
// document the game's check refuses is logged and treated like one that does not parse: the
// next source is asked, and the active values and their cache stay as they were.
//
// Every continuation runs on the main thread, at the start of a frame.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/BackgroundTasks.h"
#include "platform/engine/Services.h"
#include "platform/remoteconfig/RemoteConfigFetcher.h"

namespace engine {

class Engine;

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    // When the last successful fetch brought its values (also for the cached ones).
    std::chrono::system_clock::time_point fetchTime{};
};

// The finished fetch, as handed to the continuation.
struct FetchTask {
    bool isCompleted = true;
    bool isFaulted = false;
    std::string error;  // why it failed
};

class RemoteConfig final : public Service {
public:
    using Values = std::map<std::string, std::string>;
    // What is wrong with a document's values (one line each), none when they may become
    // active. Runs on the fetch's background thread, so it must only read its argument.
    using ValuesCheck = std::function<std::vector<std::string>(const Values& values)>;

    static RemoteConfig& Of(Engine& engine);

    // The sources, asked in this order; none: every fetch fails.
    void SetFetchers(std::vector<std::shared_ptr<RemoteConfigFetcher>> fetchers) { fetchers_ = std::move(fetchers); }
    // Where active values are kept between launches; reads what is there at once. A missing
    // file is a first launch; an unreadable one is logged and ignored.
    void SetCacheFile(std::filesystem::path file);
    // The check every fetched document must pass; none: every document that parses passes.
    void SetValuesCheck(ValuesCheck check) { check_ = std::move(check); }

    // Starts a fetch. When a successful fetch is younger than `cacheExpiration` its values
    // count as fetched again without asking the sources.
    void FetchAsync(std::chrono::milliseconds cacheExpiration, std::function<void(const FetchTask&)> continuation);
    // Makes the fetched values the active ones at once; `onDone` (true when something new
    // became active) follows at the next frame.
    void ActivateAsync(std::function<void(bool activated)> onDone);

    const FetchInfo& info() const { return info_; }
    // The keys of the active values.
    std::vector<std::string> Keys() const;
    bool HasKey(const std::string& key) const { return active_.contains(key); }
    // The active value's text, if the key is there.
    std::optional<std::string> GetValue(const std::string& key) const;

    void BeginFrame() override;
    // Blocks until running fetches have ended; their continuations wait for the next frame.
    void WaitForBackgroundWork() { tasks_.WaitForWork(); }

    // Reads a settings document; problems (with their keys) are added to `problems`.
    static std::optional<Values> ParseDocument(const std::string& text, const std::string& source,
                                               std::vector<std::string>& problems);
    // "2024-03-15 09:30:00 UTC", for log lines.
    static std::string FormatTime(std::chrono::system_clock::time_point time);

private:
    struct FetchOutcome {
        bool ok = false;
        Values values;
        std::vector<std::string> problems;  // logged on the main thread
    };
    static FetchOutcome FetchFrom(const std::vector<std::shared_ptr<RemoteConfigFetcher>>& fetchers,
                                  const ValuesCheck& check, const std::atomic<bool>& stopping);
    void SaveCache() const;

    std::vector<std::shared_ptr<RemoteConfigFetcher>> fetchers_;
    std::filesystem::path cacheFile_;
    ValuesCheck check_;
    FetchInfo info_;
    std::optional<Values> fetched_;  // waiting for activation
    std::chrono::system_clock::time_point fetchedTime_{};
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
    Values active_;
    std::vector<std::function<void()>> nextFrame_;
    BackgroundTasks tasks_;  // last member: its threads end before the rest goes
};

}  // namespace engine
