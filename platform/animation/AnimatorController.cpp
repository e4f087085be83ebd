/*
 * Picks the transition, if any, that an animator takes next. Choose goes through the transition
 * list in two passes and hands the candidates to MayFire, which checks the exit time and then the
 * conditions against the animator's parameters. Parameters are only read through const references,
 * so a trigger that lets a transition fire is not cleared here.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/Animator.h"

namespace engine {

namespace {

// Key is either a handle or a name, so both ways of finding a parameter share one set of
// comparisons.
template <typename Key>
bool Holds(const AnimatorCondition& condition, const Animator& parameters, Key key) {
    switch (condition.mode) {
        case ConditionMode::IsTrue:
            return parameters.GetBool(key);
        case ConditionMode::IsFalse:
            return !parameters.GetBool(key);
        case ConditionMode::Greater:
            return parameters.GetFloat(key) > condition.threshold;
        case ConditionMode::Less:
            return parameters.GetFloat(key) < condition.threshold;
        case ConditionMode::AtLeast:
            return parameters.GetFloat(key) >= condition.threshold;
        case ConditionMode::AtMost:
            return parameters.GetFloat(key) <= condition.threshold;
        case ConditionMode::IntEquals:
            return parameters.GetInteger(key) == condition.intThreshold;
        case ConditionMode::IntNotEquals:
            return parameters.GetInteger(key) != condition.intThreshold;
        case ConditionMode::IntGreater:
            return parameters.GetInteger(key) > condition.intThreshold;
        case ConditionMode::IntLess:
            return parameters.GetInteger(key) < condition.intThreshold;
        case ConditionMode::Trigger:
            return parameters.IsTriggerSet(key);
    }
    // Reached only by a mode outside the enumerators; such a condition blocks its transition.
    return false;
}

}  // namespace

bool AnimatorCondition::Holds(const Animator& parameters) const {
    return handle.valid() ? engine::Holds(*this, parameters, handle)
                          : engine::Holds(*this, parameters, std::string_view(parameter));
}

int AnimatorController::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) return static_cast<int>(i);
    }
    return kNoState;
}

bool AnimatorController::MayFire(const AnimatorTransition& transition, double normalizedTime,
                                 const Animator& parameters) {
    // Reaching the exit time exactly is enough: with 1.0, a time of 0.99 waits and 1.0 goes on to
    // the conditions.
    if (transition.exitTime && normalizedTime < static_cast<double>(*transition.exitTime)) return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        if (!condition.Holds(parameters)) return false;
    }
    // An empty condition list ends here too, which lets an exit time alone fire a transition.
    return true;
}

const AnimatorTransition* AnimatorController::Choose(int state, double normalizedTime,
                                                     const Animator& parameters) const {
    for (const AnimatorTransition& transition : transitions_) {
        if (transition.from != kAnyState) continue;
        if (transition.to == state && !transition.canTransitionToSelf) continue;
        if (MayFire(transition, normalizedTime, parameters)) return &transition;
    }
    for (const AnimatorTransition& transition : transitions_) {
        // kNoState and kAnyState are both -1, so without the second test a call with no current
        // state would try the any-state transitions again.
        if (transition.from != state || state == kAnyState) continue;
        if (MayFire(transition, normalizedTime, parameters)) return &transition;
    }
    return nullptr;
}

}  // namespace engine
