/*
 * Walks a parsed tree one step at a time and turns its nodes into C++ values. Each step makes a
 * new view that shares the tree and carries its own path; a step that fails gives a view with a
 * null node and, unless a key is simply absent, the reason. Type tests and reads treat a null node
 * as no match, so a caller can check once at the end of a chain. The As* and Read* calls share
 * their conversion rules and differ in what a failure does: return a default, or add an error.
 */
#include "platform/json/JsonValue.h"

#include <cmath>
#include <limits>

#include "platform/json/JsonErrors.h"
#include "platform/json/JsonTree.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Counts bytes of the raw string; quotes and escapes added later can make the shown text longer.
constexpr std::size_t kShownStringBytes = 40;

const json* NodeOf(const void* node) { return static_cast<const json*>(node); }

// Plain names can be written after a dot without quotes. "a1" qualifies; "1a", "a.b" and the empty
// key don't.
bool IsPlainName(std::string_view key) {
    if (key.empty()) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (!letter(key.front())) return false;
    for (const char c : key) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// Quotes and escapes text for a message; invalid UTF-8 (a cut-off character) is replaced,
// never thrown about.
std::string Quoted(std::string_view text) {
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string MemberPath(const std::string& parent, std::string_view key) {
    // Quoting keeps a key that contains a dot apart from two steps: "a.b" under tiles shows as
    // tiles["a.b"].
    if (!IsPlainName(key)) return parent + "[" + Quoted(key) + "]";
    if (parent.empty()) return std::string(key);
    return parent + "." + std::string(key);
}

std::string IndexPath(const std::string& parent, std::size_t index) {
    return parent + "[" + std::to_string(index) + "]";
}

// Long strings are shortened, backing off to a character boundary.
std::string ShownString(const std::string& text) {
    if (text.size() <= kShownStringBytes) return "string " + Quoted(text);
    // text[cut] is the first byte left out. If it continues a character, the cut would split that
    // character, so it moves back: a two-byte character at bytes 39 and 40 moves the cut to 39.
    std::size_t cut = kShownStringBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "string " + Quoted(std::string_view(text).substr(0, cut)) + "...";
}

bool IsWholeNumber(const json& node) {
    if (node.is_number_integer()) return true;
    if (!node.is_number_float()) return false;
    const double value = node.get<double>();
    // Truncating infinity gives infinity again, so the comparison alone would accept it as whole.
    return std::isfinite(value) && std::trunc(value) == value;
}

std::optional<int> IntValue(const json* node) {
    if (node == nullptr || !IsWholeNumber(*node)) return std::nullopt;
    constexpr int low = std::numeric_limits<int>::min();
    constexpr int high = std::numeric_limits<int>::max();
    // is_number_integer() is also true for unsigned numbers, so this test has to come first. Read
    // as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (node->is_number_unsigned()) {
        const auto value = node->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(high)) return static_cast<int>(value);
    } else if (node->is_number_integer()) {
        const auto value = node->get<std::int64_t>();
        if (value >= low && value <= high) return static_cast<int>(value);
    } else {
        const double value = node->get<double>();
        // The range is checked before the cast because converting a double that doesn't fit an int
        // is undefined. A double holds both limits exactly: 2147483647.0 passes and 2147483648.0
        // doesn't.
        if (value >= static_cast<double>(low) && value <= static_cast<double>(high)) return static_cast<int>(value);
    }
    return std::nullopt;
}

std::optional<double> DoubleValue(const json* node) {
    if (node == nullptr || !node->is_number()) return std::nullopt;
    return node->get<double>();
}

std::string CountOf(std::size_t count, std::string_view thing) {
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

const std::string kNoDocument = "(no document)";

}  // namespace

JsonValue::JsonValue() = default;

JsonValue::JsonValue(std::shared_ptr<const JsonTree> tree, const void* node, std::string path, std::string missingReason)
    : tree_(std::move(tree)), node_(node), path_(std::move(path)), missingReason_(std::move(missingReason)) {}

JsonValue JsonValue::Child(const void* node, std::string path) const { return JsonValue(tree_, node, std::move(path), ""); }

// A missing value below a missing one keeps the first cause, so the message points at the
// place where the document stopped matching what was asked for.
JsonValue JsonValue::MissingChild(std::string path, std::string reason) const {
    // If root has no "layers", Get("layers") is missing with an empty reason. The step [2] below
    // it then records "layers is missing", and later steps copy that text. Whatever reason the
    // caller passed is dropped here, which is why callers may pass "" for a missing parent.
    if (!Exists()) reason = missingReason_.empty() ? DisplayPath() + " is missing" : missingReason_;
    return JsonValue(tree_, nullptr, std::move(path), std::move(reason));
}

bool JsonValue::IsObject() const { return Exists() && NodeOf(node_)->is_object(); }
bool JsonValue::IsArray() const { return Exists() && NodeOf(node_)->is_array(); }
bool JsonValue::IsString() const { return Exists() && NodeOf(node_)->is_string(); }
bool JsonValue::IsNumber() const { return Exists() && NodeOf(node_)->is_number(); }
bool JsonValue::IsInt() const { return IntValue(NodeOf(node_)).has_value(); }
bool JsonValue::IsBool() const { return Exists() && NodeOf(node_)->is_boolean(); }
bool JsonValue::IsNull() const { return Exists() && NodeOf(node_)->is_null(); }

std::size_t JsonValue::Size() const {
    // The library reports size 1 for a string, number or boolean, so only containers may reach the
    // call below.
    if (!IsObject() && !IsArray()) return 0;
    return NodeOf(node_)->size();
}

std::vector<int> JsonValue::IntElements(std::vector<std::size_t>& notInts) const {
    std::vector<int> values;
    if (!IsArray()) return values;
    const json& array = *NodeOf(node_);
    values.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::optional<int> value = IntValue(&array[i]);
        // Indices are appended without clearing notInts first. The 0 stored for a bad element
        // keeps positions aligned: [1, "a", 3.0] gives 1, 0, 3 and adds index 1.
        if (!value) notInts.push_back(i);
        values.push_back(value.value_or(0));
    }
    return values;
}

JsonValue JsonValue::At(std::size_t index) const {
    std::string path = IndexPath(path_, index);
    if (!IsArray()) {
        if (!Exists()) return MissingChild(std::move(path), "");
        return MissingChild(std::move(path), DisplayPath() + " is " + Describe() + ", not an array");
    }
    const json& node = *NodeOf(node_);
    // Asking for index 2 of a two-element array gives the reason "layers has 2 elements".
    if (index >= node.size()) return MissingChild(std::move(path), DisplayPath() + " has " + CountOf(node.size(), "element"));
    return Child(&node[index], std::move(path));
}

JsonValue JsonValue::Get(std::string_view key) const {
    std::string path = MemberPath(path_, key);
    if (!IsObject()) {
        if (!Exists()) return MissingChild(std::move(path), "");
        return MissingChild(std::move(path), DisplayPath() + " is " + Describe() + ", not an object");
    }
    const json& node = *NodeOf(node_);
    const auto found = node.find(key);
    // The object exists and merely lacks the key, so there is no cause further up to record;
    // AddProblem then says just "missing".
    if (found == node.end()) return MissingChild(std::move(path), "");
    return Child(&*found, std::move(path));
}

// A key whose value is null counts as present.
bool JsonValue::Has(std::string_view key) const { return IsObject() && NodeOf(node_)->contains(key); }

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    if (!IsArray()) return elements;
    const json& node = *NodeOf(node_);
    elements.reserve(node.size());
    for (std::size_t i = 0; i < node.size(); ++i) elements.push_back(Child(&node[i], IndexPath(path_, i)));
    return elements;
}

std::vector<JsonMember> JsonValue::Members() const {
    std::vector<JsonMember> members;
    if (!IsObject()) return members;
    const json& node = *NodeOf(node_);
    members.reserve(node.size());
    // value refers to the node inside the tree, not to a copy, so its address stays valid after
    // the loop.
    for (const auto& [key, value] : node.items()) members.push_back({key, Child(&value, MemberPath(path_, key))});
    return members;
}

int JsonValue::AsInt(int defaultValue) const { return IntValue(NodeOf(node_)).value_or(defaultValue); }

// A number too large for a float also gives the default.
float JsonValue::AsFloat(float defaultValue) const { return FloatValue().value_or(defaultValue); }

double JsonValue::AsDouble(double defaultValue) const { return DoubleValue(NodeOf(node_)).value_or(defaultValue); }

std::string JsonValue::AsString(const std::string& defaultValue) const {
    return IsString() ? NodeOf(node_)->get<std::string>() : defaultValue;
}

bool JsonValue::AsBool(bool defaultValue) const { return IsBool() ? NodeOf(node_)->get<bool>() : defaultValue; }

// A double beyond float range has no float to give back; smaller ones just lose precision.
std::optional<float> JsonValue::FloatValue() const {
    const std::optional<double> value = DoubleValue(NodeOf(node_));
    // The check comes before the cast, since converting a double outside float range is undefined.
    // 1e39 is refused, while 0.1 becomes the nearest float.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int> JsonValue::ReadInt(JsonErrors& errors) const {
    if (std::optional<int> value = IntValue(NodeOf(node_))) return value;
    // Tells a wrong size from a wrong kind: 3000000000 gets the message with the range, 1.5 gets
    // the plain one. IsNumber() goes first because the node may be null.
    if (IsNumber() && IsWholeNumber(*NodeOf(node_))) {
        AddProblem(errors, "an integer from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                               std::to_string(std::numeric_limits<int>::max()));
    } else {
        AddProblem(errors, "an integer");
    }
    return std::nullopt;
}

std::optional<float> JsonValue::ReadFloat(JsonErrors& errors) const {
    if (std::optional<float> value = FloatValue()) return value;
    // A number that FloatValue refused can only be out of range.
    AddProblem(errors, IsNumber() ? "a number within float range" : "a number");
    return std::nullopt;
}

std::optional<double> JsonValue::ReadDouble(JsonErrors& errors) const {
    if (std::optional<double> value = DoubleValue(NodeOf(node_))) return value;
    AddProblem(errors, "a number");
    return std::nullopt;
}

std::optional<std::string> JsonValue::ReadString(JsonErrors& errors) const {
    if (IsString()) return NodeOf(node_)->get<std::string>();
    AddProblem(errors, "a string");
    return std::nullopt;
}

std::optional<bool> JsonValue::ReadBool(JsonErrors& errors) const {
    if (IsBool()) return NodeOf(node_)->get<bool>();
    AddProblem(errors, "true or false");
    return std::nullopt;
}

bool JsonValue::ExpectObject(JsonErrors& errors) const {
    if (IsObject()) return true;
    AddProblem(errors, "an object");
    return false;
}

bool JsonValue::ExpectArray(JsonErrors& errors) const {
    if (IsArray()) return true;
    AddProblem(errors, "an array");
    return false;
}

// Where() supplies the place and this adds the rest, for example "level1_1.json: layers[2].x:
// missing, expected a number (layers has 2 elements)".
void JsonValue::AddProblem(JsonErrors& errors, std::string_view expected) const {
    if (Exists()) {
        errors.Add(*this, "expected " + std::string(expected) + ", found " + Describe());
    } else if (missingReason_.empty()) {
        errors.Add(*this, "missing, expected " + std::string(expected));
    } else {
        errors.Add(*this, "missing, expected " + std::string(expected) + " (" + missingReason_ + ")");
    }
}

// An empty path can't come from a child: even the empty key below the root gives [""].
std::string JsonValue::DisplayPath() const { return path_.empty() ? "(root)" : path_; }

// A default-constructed value has no tree, so a fixed name stands in for the source.
std::string JsonValue::Where() const { return (tree_ ? tree_->sourceName : kNoDocument) + ": " + DisplayPath(); }

std::string JsonValue::Describe() const {
    if (!Exists()) return "nothing";
    const json& node = *NodeOf(node_);
    // Containers are named rather than printed, which keeps a large array out of the message.
    if (node.is_object()) return "an object";
    if (node.is_array()) return "an array";
    if (node.is_string()) return ShownString(node.get_ref<const std::string&>());
    if (node.is_number()) return "number " + node.dump();
    return node.dump();  // true, false, null
}

}  // namespace engine
