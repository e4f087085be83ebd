#include "platform/json/JsonDocument.h"

#include <algorithm>
#include <vector>

#include "platform/json/JsonTree.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Builds the tree from the parser's events. Taking the events rather than calling
// json::parse gives a position for every failure, including a number too large for a
// double, which json::parse reports without one; it also lets the depth limit stop the
// parse as soon as it is crossed.
class TreeBuilder final : public nlohmann::json_sax<json> {
public:
    bool null() override { return Place(json(nullptr)); }
    bool boolean(bool value) override { return Place(json(value)); }
    bool number_integer(number_integer_t value) override { return Place(json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Place(json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Place(json(value)); }
    bool string(string_t& value) override { return Place(json(std::move(value))); }
    bool binary(binary_t&) override { return false; }  // JSON text never holds binary values
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        errorPosition_ = position;
        errorMessage_ = error.what();
        return false;
    }

    json TakeRoot() { return std::move(root_); }
    bool TooDeep() const { return tooDeep_; }
    std::size_t ErrorPosition() const { return errorPosition_; }
    const std::string& ErrorMessage() const { return errorMessage_; }

private:
    json& Add(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        json& slot = parent[key_];
        slot = std::move(value);
        return slot;
    }
    bool Place(json value) {
        Add(std::move(value));
        return true;
    }
    // Containers hold pointers only to open ancestors, which never move: a parent gains no
    // new children while one of its children is open.
    bool Open(json container) {
        if (open_.size() >= JsonDocument::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back(&Add(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json root_;
    std::vector<json*> open_;
    std::string key_;
    bool tooDeep_ = false;
    std::size_t errorPosition_ = 0;
    std::string errorMessage_;
};

// Offset of the bracket that opens one level more than allowed. Only called after the
// parser stopped there, so the text up to that point is valid JSON.
std::size_t TooDeepOffset(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonDocument::kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

// Line and column of a byte offset, both 1-based; columns count characters, so a message
// about a line with accented names points where an editor does.
void Locate(std::string_view text, std::size_t offset, JsonParseError& error) {
    offset = std::min(offset, text.size());
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            ++error.line;
            error.column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++error.column;
        }
    }
}

// "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..."
// becomes "syntax error ...": the place is given separately, computed from the text.
std::string CleanMessage(std::string_view what) {
    if (what.starts_with('[')) {
        const std::size_t close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("parse error")) {
        const std::size_t colon = what.find(": ");
        if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    return std::string(what);
}

JsonParseError FailureOf(const TreeBuilder& builder, std::string_view text, const std::string& sourceName) {
    JsonParseError error{sourceName, 0, 0, ""};
    if (builder.TooDeep()) {
        error.message = "nesting deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels";
        Locate(text, TooDeepOffset(text), error);
    } else if (!builder.ErrorMessage().empty()) {
        error.message = CleanMessage(builder.ErrorMessage());
        // The parser counts from 1 and points at the character it stopped on.
        Locate(text, builder.ErrorPosition() > 0 ? builder.ErrorPosition() - 1 : 0, error);
    } else {
        error.message = "unexpected value";
    }
    return error;
}

}  // namespace

JsonDocument::JsonDocument() : tree_(std::make_shared<JsonTree>()) {}

JsonDocument::JsonDocument(std::shared_ptr<const JsonTree> tree) : tree_(std::move(tree)) {}

JsonDocument::ParseResult JsonDocument::Parse(std::string_view text, std::string sourceName) {
    auto tree = std::make_shared<JsonTree>();
    tree->sourceName = std::move(sourceName);
    std::optional<JsonParseError> error;
    try {
        TreeBuilder builder;
        if (json::sax_parse(text.begin(), text.end(), &builder)) {
            tree->root = builder.TakeRoot();
            tree->parsed = true;
        } else {
            error = FailureOf(builder, text, tree->sourceName);
        }
    } catch (const std::exception& failure) {  // out of memory on a huge file, mostly
        error = JsonParseError{tree->sourceName, 0, 0, std::string("cannot parse: ") + failure.what()};
    } catch (...) {
        error = JsonParseError{tree->sourceName, 0, 0, "cannot parse: unknown failure"};
    }
    if (error) tree->root = json();  // drop whatever half of the tree was built
    return ParseResult(JsonDocument(std::move(tree)), std::move(error));
}

JsonValue JsonDocument::Root() const {
    if (!tree_->parsed) return JsonValue(tree_, nullptr, "", "the document did not parse");
    return JsonValue(tree_, &tree_->root, "", "");
}

const std::string& JsonDocument::SourceName() const { return tree_->sourceName; }

JsonDocument::ParseResult::ParseResult(JsonDocument document, std::optional<JsonParseError> error)
    : document_(std::move(document)), error_(std::move(error)) {}

const JsonParseError& JsonDocument::ParseResult::Error() const {
    static const JsonParseError none;
    return error_ ? *error_ : none;
}

}  // namespace engine
