/*
 * Reads the settings file anew on each fetch, up to kMaxBytes, and reports a failed read as a
 * failed response.
 */
#include "platform/remoteconfig/FileConfigFetcher.h"

#include "platform/engine/TextFile.h"

namespace engine {

FetchResponse FileConfigFetcher::Fetch(const std::atomic<bool>& /*stopping*/) {
    std::string error;
    std::optional<std::string> text = ReadTextFile(file_, error, kMaxBytes);
    if (!text) return {false, {}, "file " + error};
    return {true, std::move(*text), {}};
}

}  // namespace engine
