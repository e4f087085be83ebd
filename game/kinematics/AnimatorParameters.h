// What the movement code needs of an animation controller: named bool and float parameters.
// The engine has no animation controller yet; the real one implements this and is handed to
// BaseObjectController::animator, which does not own it.
#pragma once

#include <string_view>

namespace game {

class AnimatorParameters {
public:
    virtual ~AnimatorParameters() = default;
    virtual void SetBool(std::string_view name, bool value) = 0;
    virtual void SetFloat(std::string_view name, float value) = 0;
};

}  // namespace game
