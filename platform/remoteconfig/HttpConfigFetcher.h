// Remote settings downloaded over HTTP(S) with libcurl. Only http and https are followed
// (also on redirects), the answer must be 200 and at most kMaxBytes, and the whole exchange
// has a time limit, so a slow or hostile server can neither hang nor flood the game.
#pragma once

#include <string>

#include "platform/remoteconfig/RemoteConfigFetcher.h"

namespace engine {

class HttpConfigFetcher final : public RemoteConfigFetcher {
public:
    static constexpr long kMaxBytes = 1 << 20;

    // Call on the main thread: it sets up libcurl once per process.
    HttpConfigFetcher(std::string url, double timeoutSeconds);
    FetchResponse Fetch(const std::atomic<bool>& stopping) override;
    std::string Describe() const override { return url_; }

private:
    std::string url_;
    long timeoutMilliseconds_;
};

}  // namespace engine
