// A handle on an animator parameter's name, made once (for example at start-up, as a
// constant next to the code that sets the parameter) and then used in place of the name
// every frame: finding a parameter by handle compares one number instead of a string.
// The same name gives the same handle in every animator for the life of the program.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class AnimatorParameter final {
public:
    // No parameter: getters give their default and setters are ignored.
    AnimatorParameter() = default;

    // The handle of `name`, the same one on every call.
    static AnimatorParameter Of(std::string_view name);

    bool valid() const { return id_ >= 0; }
    int id() const { return id_; }
    // The name the handle was made from; "" for no parameter.
    const std::string& name() const;

    bool operator==(const AnimatorParameter&) const = default;

private:
    explicit AnimatorParameter(int id) : id_(id) {}
    int id_ = -1;
};

}  // namespace engine
