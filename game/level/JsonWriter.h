// Writes JSON text for the level compiler: objects one member per line, chosen arrays on
// one line, so that compiled levels read well in a diff. The game itself only reads JSON
// (through the platform's reader); this is the one place that writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonWriter final {
public:
    enum class Layout { Lines, Inline };

    void BeginObject(Layout layout = Layout::Lines);
    void EndObject();
    void BeginArray(Layout layout = Layout::Lines);
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view value);
    void Int(long long value);
    // Whole values are written without a fraction; others in the shortest exact form.
    void Number(double value);
    void Bool(bool value);

    // Shorthands for one member.
    void Member(std::string_view key, std::string_view value) {
        Key(key);
        String(value);
    }
    void Member(std::string_view key, const char* value) { Member(key, std::string_view(value)); }
    void Member(std::string_view key, int value) {
        Key(key);
        Int(value);
    }
    void Member(std::string_view key, bool value) {
        Key(key);
        Bool(value);
    }

    // An array of integers, `perLine` to a line: a tile layer's data, one map row a line.
    void IntRows(const std::vector<int>& values, std::size_t perLine);

    // The finished text; the writer is empty afterwards.
    std::string Take();

    static std::string Quote(std::string_view text);

private:
    struct Frame {
        bool isArray;
        Layout layout;
        bool empty = true;
    };

    void BeforeValue();
    void NewLine();
    void Open(char bracket, bool isArray, Layout layout);
    void Close(char bracket);

    std::string text_;
    std::vector<Frame> frames_;
    bool afterKey_ = false;
};

}  // namespace game
