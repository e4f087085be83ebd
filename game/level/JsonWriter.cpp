/*
 * Builds JSON text in one string while a stack of frames records the open containers. Keys and
 * values first pass through BeforeValue, which adds the comma and line break their container
 * needs; Key sets a flag so that the value after it stays on the same line. Begin and End calls
 * must pair up, and Take hands over the text and resets the writer.
 */
#include "game/level/JsonWriter.h"
#include "platform/engine/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

void JsonWriter::BeginObject(Layout layout) { Open('{', false, layout); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray(Layout layout) { Open('[', true, layout); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Open(char bracket, bool isArray, Layout layout) {
    BeforeValue();
    text_ += bracket;
    // Inside an inline container everything stays on its line.
    const bool parentInline = !frames_.empty() && frames_.back().layout == Layout::Inline;
    frames_.push_back({isArray, parentInline ? Layout::Inline : layout});
}

void JsonWriter::Close(char bracket) {
    const Frame frame = frames_.back();
    frames_.pop_back();
    // The frame is already popped here, so the bracket's line gets the parent's indent. An empty
    // container closes at once, as {} or [].
    if (frame.layout == Layout::Lines && !frame.empty) NewLine();
    text_ += bracket;
}

void JsonWriter::NewLine() {
    text_ += '\n';
    text_.append(frames_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A value at the top level has no container, so it needs neither comma nor line break.
    if (frames_.empty()) return;
    Frame& frame = frames_.back();
    if (!frame.empty) text_ += ',';
    frame.empty = false;
    if (frame.layout == Layout::Lines) NewLine();
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    text_ += Quote(key);
    // Reads the innermost frame, so a container must be open when Key is called.
    text_ += frames_.back().layout == Layout::Lines ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    text_ += Quote(value);
}

void JsonWriter::Int(long long value) {
    BeforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::Number(double value) {
    BeforeValue();
    // The bound keeps the cast within long long: 3.0 is written as 3, while 1e15 and above go to
    // ShortestDecimal.
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        text_ += std::to_string(static_cast<long long>(value));
        return;
    }
    text_ += engine::ShortestDecimal(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

// Writes its own commas and line breaks instead of calling BeforeValue for each number. In a
// top-level object with perLine 3, the values 1 to 4 give a line with 1,2,3 and a line with 4,
// both indented four spaces, and the closing bracket is indented two. If the parent is inline, the
// whole array stays on one line.
void JsonWriter::IntRows(const std::vector<int>& values, std::size_t perLine) {
    BeginArray(Layout::Inline);
    const bool lines = frames_.size() < 2 || frames_[frames_.size() - 2].layout == Layout::Lines;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text_ += ',';
        if (lines && perLine > 0 && i % perLine == 0) {
            text_ += '\n';
            text_.append(frames_.size() * 2, ' ');
        }
        text_ += std::to_string(values[i]);
    }
    if (lines && !values.empty()) {
        text_ += '\n';
        text_.append((frames_.size() - 1) * 2, ' ');
    }
    frames_.pop_back();
    text_ += ']';
}

std::string JsonWriter::Take() {
    std::string text = std::move(text_);
    text_.clear();
    frames_.clear();
    afterKey_ = false;
    return text + "\n";
}

std::string JsonWriter::Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    quoted += escaped;
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

}  // namespace game
