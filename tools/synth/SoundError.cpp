/*
 * Builds the text of a located error once, at construction, as file:line:column: message, leaving
 * out the numbers when the line is 0 so that no false position appears.
 */
#include "tools/synth/SoundError.h"

namespace tools::synth {
namespace {

std::string Locate(const std::string& file, SourcePosition position) {
    if (position.line <= 0) return file;
    return file + ":" + std::to_string(position.line) + ":" + std::to_string(position.column);
}

}  // namespace

SoundError::SoundError(const std::string& file, SourcePosition position, const std::string& message)
    : std::runtime_error(Locate(file, position) + ": " + message),
      file_(file),
      position_(position),
      message_(message) {}

}  // namespace tools::synth
