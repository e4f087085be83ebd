// Collects the problems found while reading a JSON document, so a loader can report every
// mistake in a level file at once instead of stopping at the first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonValue;

class JsonErrors final {
public:
    // Messages kept in full; past this only the count grows, so a file with a million bad
    // entries cannot exhaust memory with error text.
    static constexpr std::size_t kMaxKept = 100;

    void Add(std::string message);
    // Adds "<source>: <path>: <problem>", for checks of the caller's own, e.g.
    // errors.Add(speed, "must not be negative").
    void Add(const JsonValue& at, std::string_view problem);

    bool Empty() const { return count_ == 0; }
    std::size_t Count() const { return count_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    // One message per line, plus a last line counting the ones not kept.
    std::string Text() const;

private:
    std::vector<std::string> messages_;
    std::size_t count_ = 0;
};

}  // namespace engine
