/*
 * Converts doubles to text and back, with two bodies for each function, chosen at compile time by
 * whether the library has floating-point charconv.
 */
#include "platform/engine/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::string ShortestDecimal(double value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("nan");
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" yields 12 but leaves end
    // short of the text and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

#else

// The fewest significant digits that read back exactly.
std::string ShortestDecimal(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char text[64];
    // Seventeen significant digits identify any finite double, so the last round is exact at the
    // latest; 0.5 stops at one digit.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

std::optional<double> ParseDecimal(std::string_view text) {
    // strtod would skip a leading space and accept a plus sign, which from_chars refuses.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.size() > 64) return std::nullopt;
    const std::string copy(text);  // strtod wants the end of the text marked
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

#endif

}  // namespace engine
