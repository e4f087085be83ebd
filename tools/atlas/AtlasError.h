// A problem with one input or output of the atlas compiler. It names the file so the build log
// points the artist at the drawing to fix; main() prints it as "error: <file>: <what>".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tools::atlas {

class AtlasError final : public std::runtime_error {
public:
    AtlasError(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what), file_(file) {}

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace tools::atlas
