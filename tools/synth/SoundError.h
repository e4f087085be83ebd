// A mistake in a sound definition, located by file, line and column so the build log points
// at the exact spot; its text reads "coin.sound:3:14: unknown wave \"sqare\"".
#pragma once

#include <stdexcept>
#include <string>

namespace tools::synth {

struct SourcePosition {
    int line = 0;  // 1-based; 0 when the problem is with the whole file
    int column = 0;
};

class SoundError final : public std::runtime_error {
public:
    SoundError(const std::string& file, SourcePosition position, const std::string& message);

    const std::string& file() const { return file_; }
    SourcePosition position() const { return position_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    SourcePosition position_;
    std::string message_;
};

}  // namespace tools::synth
