// Splits a sound file into lines of words, each word knowing its line and column. A word that
// starts with '#' starts a comment (a '#' inside a word is a sharp, as in C#5).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/SoundError.h"

namespace tools::synth {

struct Word {
    std::string text;
    SourcePosition position;
};

struct SourceLine {
    int number = 0;
    bool indented = false;  // indented lines belong to the block opened above them
    std::vector<Word> words;
};

// Blank and comment-only lines are left out.
std::vector<SourceLine> SplitLines(std::string_view text);

}  // namespace tools::synth
