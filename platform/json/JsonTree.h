// The parsed tree behind JsonDocument and JsonValue. Internal to the JSON reader: only its
// .cpp files include this header, so the rest of the game never sees the JSON library.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct JsonTree {
    std::string sourceName;
    nlohmann::json root;
    bool parsed = false;  // false: the text did not parse and root is not a value
};

}  // namespace engine
