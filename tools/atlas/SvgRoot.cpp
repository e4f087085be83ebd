/*
 * Reads just the start tag of an SVG file and keeps its element name and decoded attributes,
 * without a full XML parser. Parse skips the prolog, checks the root's name and then collects
 * attributes until the tag closes; the rest of the file is not looked at. A Cursor carries the
 * position through these steps, and malformed text ends in std::invalid_argument. The pivot is
 * parsed from its attribute later, when pivot() is called, so a bad one does not make Parse fail.
 */
#include "tools/atlas/SvgRoot.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tools::atlas {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Looser than XML's own rule for names: it stops just at characters that separate tokens, so
// "data-pivot" and "svg:svg" are each taken whole.
bool IsNameChar(char c) { return !IsSpace(c) && c != '=' && c != '>' && c != '/' && c != '<' && c != '"' && c != '\''; }

// A cursor over the file text; every read is bounds-checked so truncated files fail cleanly.
class Cursor final {
public:
    // The cursor does not own the text, so the text must outlive it and the views TakeWhile
    // returns.
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end matches none of the characters the parser looks for, so callers can
    // compare without testing AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool StartsWith(std::string_view prefix) const { return text_.substr(pos_).starts_with(prefix); }
    void Advance(std::size_t count) { pos_ = std::min(text_.size(), pos_ + count); }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[pos_])) ++pos_;
    }
    void SkipPast(std::string_view end, const char* what) {
        const std::size_t found = text_.find(end, pos_);
        if (found == std::string_view::npos) throw std::invalid_argument(std::string("unterminated ") + what);
        pos_ = found + end.size();
    }
    std::string_view TakeWhile(bool (*accept)(char)) {
        const std::size_t start = pos_;
        while (!AtEnd() && accept(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // A doctype may carry an internal subset in brackets, which can itself contain '>'.
    void SkipDoctype() {
        // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' is met at depth 1 and passed over; the
        // ']' brings depth back to 0, and the last '>' ends the doctype.
        int depth = 0;
        for (; !AtEnd(); ++pos_) {
            const char c = text_[pos_];
            if (c == '[') ++depth;
            if (c == ']') --depth;
            if (c == '>' && depth <= 0) {
                ++pos_;
                return;
            }
        }
        throw std::invalid_argument("unterminated doctype");
    }

private:
    std::string_view text_;
    // Never goes beyond text_.size(). StartsWith relies on that, because substr throws when its
    // start lies past the end.
    std::size_t pos_ = 0;
};

// Expects a code of at most 0x10FFFF, which DecodeReference checks. The first byte tells the
// length and the others carry six bits each: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Takes the name without its '&' and ';'. Besides the five names XML predefines it accepts numeric
// forms, so "#233" and "#xE9" give the same character. Entities declared in a doctype are not
// known here, because the doctype is skipped unread, and using one throws.
std::string DecodeReference(std::string_view name) {
    if (name == "amp") return "&";
    if (name == "lt") return "<";
    if (name == "gt") return ">";
    if (name == "quot") return "\"";
    if (name == "apos") return "'";
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned long code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // The end check refuses trailing junk such as "#12z", and the upper limit is the last
        // Unicode code point.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && code <= 0x10FFFF) {
            std::string out;
            AppendUtf8(out, code);
            return out;
        }
    }
    throw std::invalid_argument("unknown reference &" + std::string(name) + ";");
}

std::string DecodeValue(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        if (end == std::string_view::npos) throw std::invalid_argument("unterminated reference in attribute value");
        // For "a&amp;b" i is 1 and end is 5, so the name is the 3 characters from index 2; setting
        // i to 5 makes the loop go on at 'b'. Decoded text is not scanned again, so "&amp;lt;"
        // yields "&lt;" and not "<".
        out += DecodeReference(raw.substr(i + 1, end - i - 1));
        i = end;
    }
    return out;
}

// Skips everything XML allows before the root element.
void SkipProlog(Cursor& cursor) {
    // A UTF-8 byte order mark can stand only at the very start, so it is skipped once, outside the
    // loop.
    if (cursor.StartsWith("\xEF\xBB\xBF")) cursor.Advance(3);
    for (;;) {
        cursor.SkipSpace();
        if (cursor.StartsWith("<?")) {
            cursor.SkipPast("?>", "processing instruction");
        } else if (cursor.StartsWith("<!--")) {
            cursor.SkipPast("-->", "comment");
        } else if (cursor.StartsWith("<!DOCTYPE") || cursor.StartsWith("<!doctype")) {
            cursor.SkipDoctype();
        } else {
            // Anything else is left unread for Parse, which decides whether it is a root element.
            return;
        }
    }
}

}  // namespace

SvgRoot SvgRoot::Parse(std::string_view text) {
    Cursor cursor(text);
    SkipProlog(cursor);
    if (cursor.Peek() != '<') throw std::invalid_argument("no root element");
    cursor.Advance(1);
    SvgRoot root;
    root.elementName_ = std::string(cursor.TakeWhile(IsNameChar));
    const std::string& name = root.elementName_;
    // The second test accepts a namespace prefix, as in <svg:svg>; the prefix is not checked
    // against a declaration.
    if (name != "svg" && !name.ends_with(":svg"))
        throw std::invalid_argument("root element is <" + name + ">, not <svg>");
    for (;;) {
        cursor.SkipSpace();
        if (cursor.AtEnd()) throw std::invalid_argument("unterminated <svg> start tag");
        if (cursor.Peek() == '>' || cursor.StartsWith("/>")) return root;
        const std::string attribute(cursor.TakeWhile(IsNameChar));
        // No progress was made, so the next character cannot start a name, for example a '/' that
        // is not followed by '>'.
        if (attribute.empty())
            throw std::invalid_argument(std::string("unexpected '") + cursor.Peek() + "' in <svg> start tag");
        cursor.SkipSpace();
        if (cursor.Peek() != '=') throw std::invalid_argument("attribute " + attribute + " has no value");
        cursor.Advance(1);
        cursor.SkipSpace();
        const char quote = cursor.Peek();
        if (quote != '"' && quote != '\'') throw std::invalid_argument("value of " + attribute + " is not quoted");
        cursor.Advance(1);
        std::string raw;
        // Only the quote that opened the value ends it, so the other kind may appear inside.
        // Decoding waits until the whole value is read; otherwise a &quot; could be taken for the
        // end.
        while (!cursor.AtEnd() && cursor.Peek() != quote) {
            raw += cursor.Peek();
            cursor.Advance(1);
        }
        if (cursor.AtEnd()) throw std::invalid_argument("unterminated value of " + attribute);
        cursor.Advance(1);
        // emplace leaves an existing entry alone and returns false, which is how a repeated
        // attribute is noticed.
        if (!root.attributes_.emplace(attribute, DecodeValue(raw)).second)
            throw std::invalid_argument("attribute " + attribute + " appears twice");
    }
}

std::optional<std::string> SvgRoot::Attribute(const std::string& name) const {
    // An absent attribute gives nullopt, while one that is present but empty gives an empty
    // string.
    const auto found = attributes_.find(name);
    if (found == attributes_.end()) return std::nullopt;
    return found->second;
}

Pivot SvgRoot::pivot() const {
    const std::optional<std::string> text = Attribute("data-pivot");
    // A missing attribute means the default Pivot, but one that is present and malformed throws,
    // so a typing mistake is not silently replaced by the default.
    if (!text) return Pivot{};
    const std::optional<Pivot> parsed = ParsePivot(*text);
    if (!parsed) throw std::invalid_argument("data-pivot \"" + *text + "\" is not two numbers \"px py\"");
    return *parsed;
}

// Accepts exactly two finite numbers separated by spaces, one comma or both. "0.5, 1" reads 0.5,
// takes the comma, skips the space and reads 1. A comma before the first number, after the second
// or doubled reaches from_chars, which cannot read it, so the result is nullopt.
std::optional<Pivot> ParsePivot(std::string_view text) {
    std::vector<double> numbers;
    std::size_t pos = 0;
    bool commaSeen = false;
    while (pos < text.size()) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos < text.size() && text[pos] == ',' && numbers.size() == 1 && !commaSeen) {
            commaSeen = true;
            ++pos;
            continue;
        }
        // Reached with trailing spaces, which are allowed, and with blank text, which then fails
        // the count below.
        if (pos >= text.size()) break;
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
        // from_chars also reads "inf" and "nan", so the finite test is needed as well.
        if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
        numbers.push_back(value);
        pos = static_cast<std::size_t>(end - text.data());
        // Numbers must be separated: "0.5.5" or "1px 0" are mistakes, not two numbers.
        if (pos < text.size() && !IsSpace(text[pos]) && text[pos] != ',') return std::nullopt;
    }
    // Catches a single number, as in "0.5," and a third one, as in "0 0 1".
    if (numbers.size() != 2) return std::nullopt;
    return Pivot{numbers[0], numbers[1]};
}

}  // namespace tools::atlas
