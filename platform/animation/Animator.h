// An animation controller on an object: named bool, float and int parameters and one-shot
// triggers that the game sets, read by the controller's state machine to pick which clip
// plays. Clips animate the transforms and sprite renderers of the object's tree and may
// call back into the game at given times (animation events).
//
// The parameter store is what the game talks to; an animator without a controller just
// keeps the values, which is what most tests look at.
//
// With a controller it steps the state machine once per frame in LateUpdate (after the
// game's Update has set this frame's parameters): by the scaled frame time, or the
// unscaled one when `useUnscaledTime` is set, times `speed`. Each step may take one
// transition, then plays the state on, raises the events it passed and writes the pose.
// Switching the animator or its object off sends it back to the default state; the
// parameters stay.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/ParameterTable.h"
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

    // The same by handle, for parameters set or read every frame; a handle and its name
    // reach the same value.
    void SetBool(AnimatorParameter parameter, bool value) { bools_.Set(parameter, value); }
    void SetFloat(AnimatorParameter parameter, float value) { floats_.Set(parameter, value); }
    void SetInteger(AnimatorParameter parameter, int value) { ints_.Set(parameter, value); }
    void SetTrigger(AnimatorParameter parameter);
    void ResetTrigger(AnimatorParameter parameter) { triggers_.Set(parameter, false); }
    bool GetBool(AnimatorParameter parameter) const { return bools_.Get(parameter, false); }
    float GetFloat(AnimatorParameter parameter) const { return floats_.Get(parameter, 0.0f); }
    int GetInteger(AnimatorParameter parameter) const { return ints_.Get(parameter, 0); }
    bool IsTriggerSet(AnimatorParameter parameter) const { return triggers_.Get(parameter, false); }
    int TriggerCount(AnimatorParameter parameter) const { return triggerCounts_.Get(parameter, 0); }

    // The state machine that picks and plays clips; shared between instances of a template.
    // Setting one starts it from its default state at the next step; what the old one
    // animated and the new one does not is put back as the game had it.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Switches to the state of this name now, from its start; an unknown name is logged and
    // ignored.
    void Play(std::string_view stateName);
    // The state playing, or "" (no controller, or none entered yet).
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const { return !stateName.empty() && currentStateName() == stateName; }
    // Seconds of clip played in the current state (after the speeds), not wrapped.
    double stateTime() const { return stateSeconds_; }
    // stateTime over the clip's length: 1 after one pass, 2.5 halfway through the third (a
    // state without a clip counts as one second long).
    double normalizedTime() const;

    // One step of the state machine by `deltaSeconds` of the animator's clock (`speed` is
    // applied here); LateUpdate calls it each frame. Tools and tests may call it directly.
    void Advance(float deltaSeconds);
    // Finds the animated objects again at the next step, after parts of the tree were
    // replaced; parts that stayed keep their values.
    void Rebind() { bound_ = false; }

    // Handlers for the events that clips raise by name (for example "PumpUp").
    void SetEventHandler(const std::string& event, std::function<void()> handler);
    void RaiseEvent(std::string_view event);

    float speed = 1.0f;            // playback rate
    bool useUnscaledTime = false;  // keep playing while the world is frozen

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    ParameterTable<bool> bools_;
    ParameterTable<float> floats_;
    ParameterTable<int> ints_;
    ParameterTable<bool> triggers_;
    ParameterTable<int> triggerCounts_;
    std::map<std::string, std::function<void()>, std::less<>> eventHandlers_;
    std::shared_ptr<const AnimatorController> controller_;

    void Enter(int state);
    void ConsumeTriggers(const AnimatorTransition& transition);
    float StateRate() const;
    void RaiseEventsBetween(const AnimationClip& clip, double from, double to);

    int state_ = -1;  // none entered yet: the default state is entered at the next step
    double stateSeconds_ = 0.0;
    bool bound_ = false;
    AnimationBindings bindings_;
    std::vector<const AnimationEvent*> passedEvents_;  // scratch of one step
};

}  // namespace engine
