/*
 * Keeps the first problems word for word and only counts the rest once kMaxKept is reached.
 */
#include "platform/json/JsonErrors.h"

#include "platform/json/JsonValue.h"

namespace engine {

void JsonErrors::Add(std::string message) {
    ++count_;
    if (messages_.size() < kMaxKept) messages_.push_back(std::move(message));
}

void JsonErrors::Add(const JsonValue& at, std::string_view problem) {
    Add(at.Where() + ": " + std::string(problem));
}

std::string JsonErrors::Text() const {
    std::string text;
    for (const std::string& message : messages_) text += message + "\n";
    // With 103 problems, 100 messages are followed by "... and 3 more".
    if (count_ > messages_.size()) text += "... and " + std::to_string(count_ - messages_.size()) + " more\n";
    return text;
}

}  // namespace engine
