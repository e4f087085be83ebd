// Reading a whole file of text (level files, atlas indexes, rigs), bytes as they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's contents, or nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace engine
