// An animation controller on an object: named bool, float and int parameters and one-shot
// triggers that the game sets, read by the controller's state machine to pick which clip
// plays. Clips animate the transforms and sprite renderers of the object's tree and may
// call back into the game at given times (animation events).
//
// The parameter store is what the game talks to; a controller without a state machine
// just keeps the values, which is what most tests look at.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {

class AnimatorController;

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    // Times SetTrigger was called for a name since creation, consumed or not.
    int TriggerCount(std::string_view name) const;

    // The state machine that picks and plays clips; shared between instances of a template.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Handlers for the events that clips raise by name (for example "PumpUp").
    void SetEventHandler(const std::string& event, std::function<void()> handler);
    void RaiseEvent(std::string_view event);

    float speed = 1.0f;           // playback rate
    bool useUnscaledTime = false;  // keep playing while the world is frozen

private:
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<bool> bools_;
    Table<float> floats_;
    Table<int> ints_;
    Table<bool> triggers_;
    Table<int> triggerCounts_;
    Table<std::function<void()>> eventHandlers_;
    std::shared_ptr<const AnimatorController> controller_;
};

}  // namespace engine
