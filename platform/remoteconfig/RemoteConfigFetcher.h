// One place remote settings can come from: a web address, a local file, or a test's own
// source. A fetcher only brings the text of the settings document; RemoteConfig reads it.
#pragma once

#include <atomic>
#include <string>

namespace engine {

struct FetchResponse {
    bool ok = false;
    std::string body;   // the settings document, when ok
    std::string error;  // why not, when not ok: names the source
};

class RemoteConfigFetcher {
public:
    virtual ~RemoteConfigFetcher() = default;
    // Runs off the main thread and must not touch game state or the log. Gives up soon
    // after `stopping` turns true.
    virtual FetchResponse Fetch(const std::atomic<bool>& stopping) = 0;
    // "https://example.com/settings.json", "file /home/me/settings.json": for log lines.
    virtual std::string Describe() const = 0;
};

}  // namespace engine
