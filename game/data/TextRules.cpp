/*
 * Searches, splits, parses and escapes text passed as string views, keeping no state between
 * calls. Replacing and splitting share one scan: find the next match, take the text before it,
 * step past it, and take the tail at the end. The two escaping methods differ in their unit: Shown
 * quotes and shortens a value byte by byte, while Printable walks whole UTF-8 characters, so that
 * valid ones stay in one piece.
 */
#include "game/data/TextRules.h"

#include <charconv>
#include <cstdio>

namespace game {
namespace {

constexpr std::size_t kShownBytes = 40;

// The bytes of the well-formed UTF-8 character `text` starts with, or 0 when it starts
// with none (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a size check, so `text` must hold at least one byte; Printable's loop condition
    // sees to that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte; later ones are 80..BF
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would encode a value under U+0800, which has a shorter
        // form; after ED, one above 9F would land in the surrogates, U+D800 to U+DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // F4 90 would already be U+110000, past the last code point, U+10FFFF.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test must come first: for a lone C3 it stops the check before byte(1) reads past
    // the end.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F are C2 80 to C2 9F.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char escaped[8];
        // The inner cast keeps a negative char from being sign-extended: 9B prints as \x9B, not
        // \xFFFFFF9B.
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escaped;
    }
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

std::string TextRules::ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    // An empty `what` would match at `from` without moving it on, and the loop would never end.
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

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> TextRules::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != text.npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // With a trailing separator `from` equals the size, so this adds an empty piece: "a," gives
    // "a" and "".
    pieces.push_back(text.substr(from));
    return pieces;
}

std::optional<int> TextRules::ParseInt32(std::string_view text) {
    // from_chars takes a '-' but not a '+'; one sign of either kind is accepted here.
    const bool hasPlus = !text.empty() && text.front() == '+';
    if (hasPlus) text.remove_prefix(1);
    const bool hasMinus = !hasPlus && !text.empty() && text.front() == '-';
    // After a '+' the minus is not skipped, so "+-5" fails here on its '-'.
    if (!IsDigits(hasMinus ? text.substr(1) : text)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone do not ensure a fit: "2147483648" is out of range and gives nothing, while
    // "-2147483648" passes because the minus is still in the text converted.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string TextRules::Shown(std::string_view value) {
    std::string shown = "\"";
    for (const char c : value.substr(0, kShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    shown += '"';
    // The limit counts bytes of the value, not of the escaped output: a 41-byte value shows 40 of
    // them, then "... (41 bytes)".
    if (value.size() > kShownBytes) shown += "... (" + std::to_string(value.size()) + " bytes)";
    return shown;
}

std::string TextRules::Printable(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8Length(text);
        // A malformed sequence gives up one byte only, so reading resumes right after it: C3 41
        // becomes \xC3 followed by A.
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        if (length == 0 || IsControl(character)) {
            AppendEscaped(printable, character);
        } else if (character == "\\") {
            printable += "\\\\";
        } else {
            printable += character;
        }
        text.remove_prefix(character.size());
    }
    return printable;
}

}  // namespace game
