// Reading a whole file of text (level files, sketches, replays, settings, atlas indexes,
// rigs), bytes as they are, never more than a set size: a huge or endless file (/dev/zero,
// a device, a file that grows while read) is refused once the limit is passed, instead of
// filling memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The most a text file may hold: the largest the game ships is some tens of kilobytes.
constexpr std::size_t kMaxTextFileBytes = std::size_t{16} << 20;

// The file's contents, or nothing with `error` set to the path and what went wrong: it
// cannot be read, or it holds more than `maxBytes` (the limit is named).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error,
                                        std::size_t maxBytes = kMaxTextFileBytes);
// The same without the reason.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace engine
