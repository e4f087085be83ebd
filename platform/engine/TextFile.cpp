#include "platform/engine/TextFile.h"

#include <algorithm>
#include <fstream>

namespace engine {
namespace {

// "16 MiB" for whole mebibytes, else the bytes.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    if (bytes % kMebibyte == 0) return std::to_string(bytes / kMebibyte) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    // Read in pieces up to one byte past the limit, so the size is never taken on trust
    // (a device or a pipe has none) and nothing past the limit is held.
    std::string content;
    char piece[64 * 1024];
    while (content.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof piece, maxBytes + 1 - content.size());
        file.read(piece, static_cast<std::streamsize>(wanted));
        content.append(piece, static_cast<std::size_t>(file.gcount()));
        if (!file) break;
    }
    if (file.bad()) {
        error = path.string() + ": cannot be read";
        return std::nullopt;
    }
    if (content.size() > maxBytes) {
        error = path.string() + ": larger than the " + SizeText(maxBytes) + " this file may hold";
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    std::string ignored;
    return ReadTextFile(path, ignored);
}

}  // namespace engine
