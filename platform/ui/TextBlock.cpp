/*
 * Breaks text into lines by an estimated character count and emits one TextCommand per line,
 * stacked about the middle of the box. Emit asks Lines for the breaks at the unscaled width and
 * applies the scale afterwards, so the breaks do not jump while the element grows or shrinks.
 */
#include "platform/ui/TextBlock.h"

#include <algorithm>
#include <utility>

#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Characters as the reader counts them: UTF-8 continuation bytes add nothing.
std::size_t Glyphs(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

// Runs of spaces yield no empty words, so Lines can join words with exactly one space.
std::vector<std::string> Words(const std::string& paragraph) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : paragraph) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

std::vector<std::string> TextBlock::Lines(float width) const {
    const float advance = std::max(fontSize * averageAdvance, 1.0f);
    // At a size of 32 and an advance of 0.56 a character takes 17.92 pixels, so a width of 400
    // holds 22.
    const std::size_t perLine = std::max<std::size_t>(1, static_cast<std::size_t>(width / advance));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // After the last break find gives npos, which min turns into the end of the text; start then
    // passes the size and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (const std::string& word : Words(text.substr(start, end - start))) {
            // The 1 is the joining space: with 22 per line, a line of 15 takes a word of 6 but not
            // one of 7.
            if (!line.empty() && Glyphs(line) + 1 + Glyphs(word) > perLine) lines.push_back(std::exchange(line, {}));
            line += (line.empty() ? "" : " ") + word;
        }
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void TextBlock::Emit(const UiDrawContext& context) {
    const RectTransform* layout = rectTransform();
    if (layout == nullptr || text.empty()) return;
    const Color final = FinalColor(context.alpha);
    if (final.a <= 0.0f) return;
    const RectF laidOut = layout->rect();
    const RectF box = layout->canvasRect();
    const float scale = box.h / std::max(laidOut.h, 1e-6f);
    const std::vector<std::string> lines = Lines(laidOut.w);
    const float lineHeight = fontSize * lineSpacing * scale;
    // Half the spare height goes above the first line: three lines of 40 in a box of 200 start 40
    // down. Too many lines spill equally above and below.
    float y = box.y + (box.h - lineHeight * static_cast<float>(lines.size())) * 0.5f;
    for (const std::string& line : lines) {
        TextCommand command;
        command.text = line;
        command.font = font;
        command.size = fontSize * scale;
        command.box = {box.x, y, box.w, lineHeight};
        command.align = align;
        command.color = final;
        command.outline = outlineColor;
        command.outline.a *= context.alpha;
        command.outlineWidth = outlineWidth;
        context.out.Add(std::move(command));
        y += lineHeight;
    }
}

}  // namespace engine
