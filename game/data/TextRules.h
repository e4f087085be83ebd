// The few text rules that saved values, level files and world ids share: one-pass
// replacement, splitting at a separator, strict decimal integers, and a safe way to show
// an untrusted value in a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextRules final {
public:
    TextRules() = delete;

    // Replaces every occurrence of `what`, scanning once from the left: the text produced by
    // a replacement is not searched again ("ttoi_oi_" without "toi_" is "toi_").
    static std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
    static std::string RemoveAll(std::string_view text, std::string_view what) { return ReplaceAll(text, what, ""); }
    static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

    // Every piece between separators, empty ones included: "" gives one empty piece.
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // An optional '+' or '-' and one or more ASCII digits, nothing else, within 32 bits.
    static std::optional<int> ParseInt32(std::string_view text);

    // The value quoted for a log line: control bytes escaped and long values cut (with
    // their length), so a tampered save cannot flood or garble the log.
    static std::string Shown(std::string_view value);

    // The text as it may go to a terminal: control characters (C0, DEL and the C1 range,
    // which terminals take as commands) and bytes that are not well-formed UTF-8 are
    // written as \xNN, and a backslash as two; all else, emoji included, stays as it is.
    static std::string Printable(std::string_view text);
};

}  // namespace game
