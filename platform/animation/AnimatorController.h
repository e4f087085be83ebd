// A state machine of clips: states (each a clip played at a speed), a default state, and
// transitions between states, or from any state, that fire when conditions on the
// animator's parameters hold and, optionally, once the state has played long enough.
// Transitions snap: the new state starts from its first frame in the same step.
//
// Made by AnimatorControllerBuilder and immutable afterwards, so one controller is shared
// by every instance of a template; each Animator keeps its own state and parameters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorParameter.h"

namespace engine {

class Animator;

enum class ConditionMode {
    IsTrue,        // bool parameter
    IsFalse,       // bool parameter
    Greater,       // float parameter > threshold
    Less,          // float parameter < threshold
    AtLeast,       // float parameter >= threshold
    AtMost,        // float parameter <= threshold
    IntEquals,     // int parameter == intThreshold
    IntNotEquals,  // int parameter != intThreshold
    IntGreater,    // int parameter > intThreshold
    IntLess,       // int parameter < intThreshold
    Trigger,       // trigger set; consumed when its transition fires
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::IsTrue;
    std::string parameter;
    float threshold = 0.0f;
    int intThreshold = 0;
    // The handle of `parameter`, which the builder sets so that each step compares numbers;
    // without one the name is looked up.
    AnimatorParameter handle;

    bool Holds(const Animator& parameters) const;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then animates nothing
    float speed = 1.0f;                         // playback rate
    std::string speedParameter;                 // when set, the rate is also multiplied by this float
    AnimatorParameter speedHandle;              // of speedParameter, set by the builder
};

struct AnimatorTransition {
    int from = -1;  // kAnyState, or a state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Fires only once the state has played this many lengths of its clip (1 = one pass).
    std::optional<float> exitTime;
    // An any-state transition normally skips its own target, so that it does not restart
    // the state on every step while its conditions hold.
    bool canTransitionToSelf = false;
};

// One property that some clip of the controller animates; an Animator binds each once.
struct AnimatedTarget {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    bool operator==(const AnimatedTarget&) const = default;
};

class AnimatorController final {
public:
    static constexpr int kAnyState = -1;
    static constexpr int kNoState = -1;

    const std::string& name() const { return name_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // The index of the state of this name, or kNoState.
    int FindState(std::string_view stateName) const;

    // The transition that leaves `state` now, or nullptr: any-state transitions first, then
    // the state's own, each in the order they were added; the first that may fire wins.
    const AnimatorTransition* Choose(int state, double normalizedTime, const Animator& parameters) const;

    // Every property animated by any clip, and for each state which of them each track of
    // its clip writes (by index into targets()).
    const std::vector<AnimatedTarget>& targets() const { return targets_; }
    const std::vector<int>& TrackTargets(int state) const { return trackTargets_[static_cast<std::size_t>(state)]; }

private:
    friend class AnimatorControllerBuilder;
    AnimatorController() = default;
    static bool MayFire(const AnimatorTransition& transition, double normalizedTime, const Animator& parameters);

    std::string name_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = kNoState;
    std::vector<AnimatedTarget> targets_;
    std::vector<std::vector<int>> trackTargets_;
};

}  // namespace engine
