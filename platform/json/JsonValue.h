// A read-only view of one value in a parsed JSON document that also knows where it is: its
// source name and path, e.g. "level1_1.json: layers[2].objects[0].x".
//
// Reading never crashes and never throws:
//   - Get(key), At(index) and operator[] on something that is not there give back a missing
//     value (Exists() == false), which can be walked further: the chain
//     root.Get("layers")[2].Get("objects")[0].Get("x") is always safe.
//   - AsInt(default) and the other As* reads return the default for a missing value or one
//     of the wrong type. Use them for values that are optional.
//   - ReadInt(errors) and the other Read* return nullopt for a missing or wrong value and add
//     a message naming the path, what was expected and what was found, e.g.
//     "level1_1.json: layers[2].objects[0].x: expected a number, found string \"abc\"".
//     Use them for values the file must have.
//
// Integers and decimals: IsInt() is true for a number with a whole value that fits an int,
// written 45 or 45.0 alike. 112.5 is a number but not an int: AsInt/ReadInt refuse it rather
// than cut it. AsFloat/AsDouble accept any number.
//
// Views are cheap to copy and keep their document alive, so they may outlive it. Members of
// an object come in key order (byte-wise), not file order; a key given twice keeps the last.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonTree;
struct JsonMember;
class JsonErrors;

class JsonValue final {
public:
    JsonValue();  // a missing value that belongs to no document

    bool Exists() const { return node_ != nullptr; }
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInt() const;
    bool IsBool() const;
    bool IsNull() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;

    JsonValue At(std::size_t index) const;
    JsonValue operator[](std::size_t index) const { return At(index); }
    JsonValue Get(std::string_view key) const;
    bool Has(std::string_view key) const;

    std::vector<JsonValue> Elements() const;  // empty unless this is an array
    // The elements of an array as integers (AsInt's rule), in one pass without building a
    // view per element: for large grids of numbers. Elements that are not integers read as
    // 0 and their indices are listed in `notInts`, so the caller can report them with At().
    std::vector<int> IntElements(std::vector<std::size_t>& notInts) const;
    std::vector<JsonMember> Members() const;  // empty unless this is an object

    int AsInt(int defaultValue) const;
    float AsFloat(float defaultValue) const;
    double AsDouble(double defaultValue) const;
    std::string AsString(const std::string& defaultValue) const;
    bool AsBool(bool defaultValue) const;

    std::optional<int> ReadInt(JsonErrors& errors) const;
    std::optional<float> ReadFloat(JsonErrors& errors) const;
    std::optional<double> ReadDouble(JsonErrors& errors) const;
    std::optional<std::string> ReadString(JsonErrors& errors) const;
    std::optional<bool> ReadBool(JsonErrors& errors) const;
    // True when this is an object (an array); otherwise adds an error and returns false.
    bool ExpectObject(JsonErrors& errors) const;
    bool ExpectArray(JsonErrors& errors) const;

    // Path inside the document: "" for the root, then "layers[2].objects[0].x"; keys that
    // are not plain names are quoted: tiles["a b"].
    const std::string& Path() const { return path_; }
    // "level1_1.json: layers[2].x"; the root shows as "(root)".
    std::string Where() const;
    // What is here, as error messages show it: "string \"abc\"", "number 112.5", "an
    // object", "nothing" for a missing value.
    std::string Describe() const;

private:
    friend class JsonDocument;
    JsonValue(std::shared_ptr<const JsonTree> tree, const void* node, std::string path, std::string missingReason);

    JsonValue Child(const void* node, std::string path) const;
    JsonValue MissingChild(std::string path, std::string reason) const;
    std::string DisplayPath() const;
    void AddProblem(JsonErrors& errors, std::string_view expected) const;
    std::optional<float> FloatValue() const;

    std::shared_ptr<const JsonTree> tree_;
    // The node inside tree_, typed only in the .cpp so this header stays free of the JSON
    // library; null when the value is missing.
    const void* node_ = nullptr;
    std::string path_;
    // Why a missing value is missing when the cause lies above it ("layers has 2 elements").
    std::string missingReason_;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

}  // namespace engine
