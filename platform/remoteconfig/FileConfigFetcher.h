// Remote settings read from a local JSON file: for playing offline with the operator's
// values, and for tests.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/remoteconfig/RemoteConfigFetcher.h"

namespace engine {

class FileConfigFetcher final : public RemoteConfigFetcher {
public:
    // Bigger files are refused, as bigger answers of a server are: no settings document
    // comes near this.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    explicit FileConfigFetcher(std::filesystem::path file) : file_(std::move(file)) {}
    FetchResponse Fetch(const std::atomic<bool>& stopping) override;
    std::string Describe() const override { return "file " + file_.string(); }

private:
    std::filesystem::path file_;
};

}  // namespace engine
