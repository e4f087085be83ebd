/*
 * Cuts the text at newlines and each piece at blanks, keeping only lines with at least one word,
 * though skipped lines still count towards the line numbers.
 */
#include "tools/synth/SourceLines.h"

namespace tools::synth {
namespace {

// Counting the carriage return as a blank strips it from Windows line ends.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

SourceLine SplitLine(std::string_view text, int number) {
    SourceLine line;
    line.number = number;
    line.indented = !text.empty() && IsSpace(text[0]);
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] == '#') break;
        const std::size_t start = pos;
        while (pos < text.size() && !IsSpace(text[pos])) ++pos;
        line.words.push_back(
            Word{std::string(text.substr(start, pos - start)), SourcePosition{number, static_cast<int>(start) + 1}});
    }
    return line;
}

}  // namespace

std::vector<SourceLine> SplitLines(std::string_view text) {
    std::vector<SourceLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // On the last line find returns npos, which min turns into the size; start then becomes
        // size + 1 and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        SourceLine line = SplitLine(text.substr(start, end - start), number);
        if (!line.words.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace tools::synth
