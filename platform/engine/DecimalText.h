// Decimal numbers to and from text the same way on every build: the shortest text that reads
// back as the same double, and a parse that takes the whole text or nothing. The standard
// library's floating-point <charconv> where it has one; the browser build's has none, and
// there the C library stands in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ShortestDecimal(double value);
// The whole of `text` as a number ("12", "-0.5", "1e3"); none for anything else, a leading
// '+' or space included.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace engine
