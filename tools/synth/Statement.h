// One line of a sound file read as a statement: a keyword, positional words and key=value
// settings. Every accessor checks what it reads and throws a SoundError at the word's column.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tools/synth/SourceLines.h"

namespace tools::synth {

class Statement final {
public:
    Statement(const std::string& file, const SourceLine& line);

    const Word& keyword() const { return keyword_; }
    const std::vector<Word>& positionals() const { return positionals_; }

    // Fails on any key not listed and on more than maxPositionals positional words.
    void Expect(std::size_t maxPositionals, std::initializer_list<const char*> keys) const;
    const Word& Positional(std::size_t index, const std::string& what) const;
    std::optional<Word> Key(const std::string& key) const;

    double Number(const Word& word, double least, double most) const;
    double NumberOr(const std::string& key, double fallback, double least, double most) const;
    double Pitch(const Word& word) const;

    [[noreturn]] void Fail(const Word& word, const std::string& message) const;

private:
    const std::string& file_;
    Word keyword_;
    std::vector<Word> positionals_;
    std::vector<std::pair<Word, Word>> keys_;  // key word, value word
};

}  // namespace tools::synth
