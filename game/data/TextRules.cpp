/*
 * Scans text in single left-to-right passes to replace, split, parse and quote it. The methods
 * keep no state between calls, and a number that does not fit the rules comes back as an empty
 * optional.
 */
#include "game/data/TextRules.h"

#include <charconv>
#include <cstdio>

namespace game {
namespace {

constexpr std::size_t kShownBytes = 40;

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::string TextRules::ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // find matches an empty `what` at every position without moving `from` on, so the loop would
    // never end.
    if (what.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != text.npos; at = text.find(what, from)) {
        result.append(text.substr(from, at - from));
        result.append(with);
        from = at + what.size();
    }
    result.append(text.substr(from));
    return result;
}

std::vector<std::string_view> TextRules::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The tail is added even when empty, so "a:" gives "a" and "", and n separators give n + 1
    // pieces. The pieces are views: the caller's text must outlive them.
    pieces.push_back(text.substr(from));
    return pieces;
}

std::optional<int> TextRules::ParseInt32(std::string_view text) {
    // from_chars takes a '-' but not a '+'; one sign of either kind is accepted here.
    const bool hasPlus = !text.empty() && text.front() == '+';
    if (hasPlus) text.remove_prefix(1);
    const bool hasMinus = !hasPlus && !text.empty() && text.front() == '-';
    // Checking digits first refuses a second sign ("+-5") and a lone "-", which leaves from_chars
    // only overflow to report, as for "2147483648".
    if (!IsDigits(hasMinus ? text.substr(1) : text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string TextRules::Shown(std::string_view value) {
    std::string shown = "\"";
    // The cut counts input bytes, so escapes may make the result longer than 40 characters.
    for (const char c : value.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            // Byte 0x0A becomes the four characters \x0A, which fit the buffer with their
            // terminator.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    shown += '"';
    if (value.size() > kShownBytes) shown += "... (" + std::to_string(value.size()) + " bytes)";
    return shown;
}

}  // namespace game
