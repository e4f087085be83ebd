/*
 * Sorts a line's words once, at construction, into a keyword, positionals and key=value pairs,
 * from which callers then draw checked values. Values stay text until Number or Pitch converts
 * them, so the caller picks the meaning and range. Failed checks go through Fail, which throws
 * with the position of the word at fault.
 */
#include "tools/synth/Statement.h"

#include <algorithm>
#include <sstream>

#include "tools/synth/Pitch.h"

namespace tools::synth {
namespace {

std::string Show(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

Statement::Statement(const std::string& file, const SourceLine& line) : file_(file), keyword_(line.words.at(0)) {
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const Word& word = line.words[i];
        // Only the first equals sign splits the word, so a=b=c gives key a the value b=c.
        const std::size_t equals = word.text.find('=');
        if (equals == std::string::npos) {
            positionals_.push_back(word);
            continue;
        }
        const Word key{word.text.substr(0, equals), word.position};
        // The value gets its own column: for gain=2 at column 9 it is 9 + 4 + 1 = 14.
        const Word value{word.text.substr(equals + 1),
                         SourcePosition{word.position.line, word.position.column + static_cast<int>(equals) + 1}};
        if (key.text.empty()) Fail(word, "a setting needs a name before '='");
        if (value.text.empty()) Fail(word, "setting " + key.text + " needs a value after '='");
        // Key searches the pairs stored so far, so a repeat is caught before it is added and later
        // lookups have one match at most.
        if (Key(key.text)) Fail(word, "setting " + key.text + " is given twice");
        keys_.emplace_back(key, value);
    }
}

// Callers run this before reading values; a misspelt key would otherwise go unnoticed and its
// fallback be used.
void Statement::Expect(std::size_t maxPositionals, std::initializer_list<const char*> keys) const {
    if (positionals_.size() > maxPositionals)
        Fail(positionals_[maxPositionals],
             "unexpected \"" + positionals_[maxPositionals].text + "\" after " + keyword_.text);
    for (const auto& [key, value] : keys_) {
        const bool known =
            std::any_of(keys.begin(), keys.end(), [&](const char* allowed) { return key.text == allowed; });
        if (known) continue;
        std::string list;
        for (const char* allowed : keys) list += std::string(list.empty() ? "" : ", ") + allowed;
        Fail(key, "unknown setting \"" + key.text + "\" for " + keyword_.text +
                      (list.empty() ? " (it takes none)" : " (it takes " + list + ")"));
    }
}

const Word& Statement::Positional(std::size_t index, const std::string& what) const {
    // A missing word has no position, so the error points at the keyword.
    if (index >= positionals_.size()) Fail(keyword_, keyword_.text + " needs " + what);
    return positionals_[index];
}

std::optional<Word> Statement::Key(const std::string& key) const {
    for (const auto& [name, value] : keys_)
        if (name.text == key) return value;
    return std::nullopt;
}

double Statement::Number(const Word& word, double least, double most) const {
    const std::optional<double> value = ParseNumber(word.text);
    if (!value) Fail(word, "\"" + word.text + "\" is not a number");
    if (*value < least || *value > most)
        Fail(word, word.text + " is out of range (" + Show(least) + " to " + Show(most) + ")");
    return *value;
}

double Statement::NumberOr(const std::string& key, double fallback, double least, double most) const {
    const std::optional<Word> value = Key(key);
    // The range applies only to a value from the file; the fallback is returned unchecked.
    return value ? Number(*value, least, most) : fallback;
}

double Statement::Pitch(const Word& word) const {
    const std::optional<double> hz = ParsePitchHz(word.text);
    if (!hz) Fail(word, "\"" + word.text + "\" is not a pitch (a note like A4, C#5, Bb3, or hertz like 440hz)");
    return *hz;
}

void Statement::Fail(const Word& word, const std::string& message) const {
    throw SoundError(file_, word.position, message);
}

}  // namespace tools::synth
