/*
 * Gathers states and transitions under their names and turns them into a controller that works
 * with indices. The setup objects returned by the Add methods write straight into the builder's
 * lists, so chained calls refine the entry just added. Names are matched only in Build, which
 * first settles the states, then resolves the transitions against them, then picks the default
 * state and lists the animated properties.
 */
#include "platform/animation/AnimatorControllerBuilder.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Log.h"

namespace engine {

// Replaces the rate, including a factor already multiplied in, so the order of calls matters:
// Speed(2) then SpeedParameter("X", 0.5) gives 1, while the reverse order gives 2.
AnimatorControllerBuilder::StateSetup& AnimatorControllerBuilder::StateSetup::Speed(float rate) {
    state().speed = rate;
    return *this;
}

AnimatorControllerBuilder::StateSetup& AnimatorControllerBuilder::StateSetup::SpeedParameter(std::string parameter,
                                                                                             float factor) {
    // The handle is made before the name is moved away on the next line.
    state().speedHandle = AnimatorParameter::Of(parameter);
    state().speedParameter = std::move(parameter);
    state().speed *= factor;
    return *this;
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::Add(ConditionMode mode,
                                                                                            std::string parameter,
                                                                                            float threshold,
                                                                                            int intThreshold) {
    // Taken before the move below, which may leave the string empty.
    const AnimatorParameter handle = AnimatorParameter::Of(parameter);
    // The entry is reached by index because adding another transition may reallocate the vector
    // and would leave a stored pointer dangling.
    builder_.transitions_[index_].transition.conditions.push_back(
        {mode, std::move(parameter), threshold, intThreshold, handle});
    return *this;
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenTrue(
    std::string parameter) {
    return Add(ConditionMode::IsTrue, std::move(parameter), 0.0f, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenFalse(
    std::string parameter) {
    return Add(ConditionMode::IsFalse, std::move(parameter), 0.0f, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenGreater(
    std::string parameter, float threshold) {
    return Add(ConditionMode::Greater, std::move(parameter), threshold, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenLess(std::string parameter,
                                                                                                 float threshold) {
    return Add(ConditionMode::Less, std::move(parameter), threshold, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenAtLeast(
    std::string parameter, float threshold) {
    return Add(ConditionMode::AtLeast, std::move(parameter), threshold, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenAtMost(
    std::string parameter, float threshold) {
    return Add(ConditionMode::AtMost, std::move(parameter), threshold, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenInteger(
    std::string parameter, ConditionMode mode, int threshold) {
    // Other modes would not look at intThreshold, the only place where this method stores its
    // threshold.
    const bool integerMode = mode == ConditionMode::IntEquals || mode == ConditionMode::IntNotEquals ||
                             mode == ConditionMode::IntGreater || mode == ConditionMode::IntLess;
    if (!integerMode) {
        Log::Error("animator transition to '", builder_.transitions_[index_].to, "': '", parameter,
                   "' needs an integer comparison; the condition is left out");
        // The transition itself stays with its other conditions; if it ends up with none and no
        // exit time, Build drops it.
        return *this;
    }
    return Add(mode, std::move(parameter), 0.0f, threshold);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::WhenTriggered(
    std::string parameter) {
    return Add(ConditionMode::Trigger, std::move(parameter), 0.0f, 0);
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::AtExitTime(
    float normalizedTime) {
    // A negative time becomes 0, which still counts as an exit time, so Build accepts the
    // transition even without conditions.
    builder_.transitions_[index_].transition.exitTime = std::max(0.0f, normalizedTime);
    return *this;
}

AnimatorControllerBuilder::TransitionSetup& AnimatorControllerBuilder::TransitionSetup::CanTransitionToSelf() {
    builder_.transitions_[index_].transition.canTransitionToSelf = true;
    return *this;
}

AnimatorControllerBuilder::StateSetup AnimatorControllerBuilder::AddState(std::string name,
                                                                          std::shared_ptr<const AnimationClip> clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    states_.push_back(std::move(state));
    // The setup holds a reference to this builder and the index of the new state, so it stays
    // usable while more states are added but must not outlive the builder.
    return {*this, states_.size() - 1};
}

// Both names are stored unchecked, so a transition may be added before the states it joins.
AnimatorControllerBuilder::TransitionSetup AnimatorControllerBuilder::AddTransition(std::string from, std::string to) {
    transitions_.push_back({std::move(from), std::move(to), {}});
    return {*this, transitions_.size() - 1};
}

AnimatorControllerBuilder::TransitionSetup AnimatorControllerBuilder::AddAnyStateTransition(std::string to) {
    // An empty optional marks any state, so no state name has to be reserved for it.
    transitions_.push_back({std::nullopt, std::move(to), {}});
    return {*this, transitions_.size() - 1};
}

// The last call wins, and an empty name leaves the choice to Build, which takes the first state.
AnimatorControllerBuilder& AnimatorControllerBuilder::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

// Numbers each distinct pair of path and property in order of first use. If one state's clip
// animates A and B and the next one's B and C, the targets are A, B, C and the rows are 0, 1 and
// 1, 2.
void AnimatorControllerBuilder::CollectTargets(AnimatorController& controller) const {
    for (const AnimatorState& state : controller.states_) {
        std::vector<int> trackTargets;
        if (state.clip) {
            for (const AnimationTrack& track : state.clip->tracks()) {
                const AnimatedTarget target{track.path, track.property};
                auto found = std::find(controller.targets_.begin(), controller.targets_.end(), target);
                if (found == controller.targets_.end()) {
                    controller.targets_.push_back(target);
                    // push_back may have moved the elements, so the iterator is taken again before
                    // the index is computed from it.
                    found = controller.targets_.end() - 1;
                }
                trackTargets.push_back(static_cast<int>(found - controller.targets_.begin()));
            }
        }
        // A state without a clip adds an empty row, because TrackTargets looks rows up by state
        // index.
        controller.trackTargets_.push_back(std::move(trackTargets));
    }
}

// Works on copies and leaves the builder unchanged, so it can be called again, also after more has
// been added.
std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build(std::string name) const {
    // The constructor is private and open to this class as a friend; std::make_shared could not
    // call it.
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->name_ = std::move(name);
    const std::string& label = controller->name_;
    for (const AnimatorState& state : states_) {
        // Searches only the states accepted so far, so the first of a name is kept. Skipping one
        // shifts later indices, which is why transitions are resolved after this loop.
        if (controller->FindState(state.name) != AnimatorController::kNoState) {
            Log::Error("animator controller '", label, "': a second state '", state.name, "' is left out");
            continue;
        }
        controller->states_.push_back(state);
    }
    for (const PendingTransition& pending : transitions_) {
        const std::string fromName = pending.from ? "'" + *pending.from + "'" : "any state";
        AnimatorTransition transition = pending.transition;
        transition.from = pending.from ? controller->FindState(*pending.from) : AnimatorController::kAnyState;
        transition.to = controller->FindState(pending.to);
        // An any-state transition also has -1 in from, the value of kNoState, so pending.from must
        // be tested to tell it from a failed lookup.
        if (pending.from && transition.from == AnimatorController::kNoState) {
            Log::Error("animator controller '", label, "': transition from ", fromName, " to '", pending.to,
                       "': no state ", fromName, "; left out");
            continue;
        }
        if (transition.to == AnimatorController::kNoState) {
            Log::Error("animator controller '", label, "': transition from ", fromName, " to '", pending.to,
                       "': no state '", pending.to, "'; left out");
            continue;
        }
        if (transition.conditions.empty() && !transition.exitTime) {
            Log::Error("animator controller '", label, "': transition from ", fromName, " to '", pending.to,
                       "' has neither a condition nor an exit time; left out");
            continue;
        }
        controller->transitions_.push_back(std::move(transition));
    }
    if (!controller->states_.empty()) {
        // Set first as the fallback for a missing or unknown default name. A controller without
        // states keeps kNoState.
        controller->defaultState_ = 0;
        if (!defaultState_.empty()) {
            const int found = controller->FindState(defaultState_);
            if (found == AnimatorController::kNoState) {
                Log::Error("animator controller '", label, "': no default state '", defaultState_, "'; '",
                           controller->states_.front().name, "' is used");
            } else {
                controller->defaultState_ = found;
            }
        }
    }
    // Needs the final state list, since it adds one row per state in that order.
    CollectTargets(*controller);
    return controller;
}

}  // namespace engine
