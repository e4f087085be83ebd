/*
 * Answers a fetch with one local file's whole text, or an error naming the file; whether it is
 * valid JSON is left to the caller.
 */
#include "platform/remoteconfig/FileConfigFetcher.h"

#include <system_error>

#include "platform/engine/TextFile.h"

namespace engine {

FetchResponse FileConfigFetcher::Fetch(const std::atomic<bool>& /*stopping*/) {
    std::error_code error;
    // A missing file already ends here, with the system's reason.
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) return {false, {}, Describe() + ": " + error.message()};
    if (size > kMaxBytes) return {false, {}, Describe() + ": " + std::to_string(size) + " bytes is too large"};
    std::optional<std::string> text = ReadTextFile(file_);
    if (!text) return {false, {}, Describe() + ": cannot be read"};
    return {true, std::move(*text), {}};
}

}  // namespace engine
