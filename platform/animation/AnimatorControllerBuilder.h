// Puts an AnimatorController together in code:
//
//   AnimatorControllerBuilder b;
//   b.AddState("Idle", idleClip);
//   b.AddState("Run", runClip).SpeedParameter("SpeedX", 0.3f);  // rate = 0.3 x SpeedX
//   b.AddTransition("Idle", "Run").WhenTrue("IsGround").WhenGreater("SpeedX", 0.1f);
//   b.AddAnyStateTransition("Die").WhenTrue("Die");
//   b.AddTransition("Hit", "Idle").AtExitTime(1.0f);
//   auto controller = b.Build("Hero");  // the first state is the default unless SetDefaultState
//
// Build checks the whole: a transition to or from a state that does not exist, or one with
// neither a condition nor an exit time (it would fire on every step), is logged and left out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"

namespace engine {

class AnimatorControllerBuilder final {
public:
    class StateSetup final {
    public:
        StateSetup& Speed(float rate);
        // The state's rate is multiplied by this float parameter (and by `factor`).
        StateSetup& SpeedParameter(std::string parameter, float factor = 1.0f);

    private:
        friend class AnimatorControllerBuilder;
        StateSetup(AnimatorControllerBuilder& builder, std::size_t index) : builder_(builder), index_(index) {}
        AnimatorState& state() const { return builder_.states_[index_]; }
        AnimatorControllerBuilder& builder_;
        std::size_t index_;
    };

    class TransitionSetup final {
    public:
        TransitionSetup& WhenTrue(std::string parameter);
        TransitionSetup& WhenFalse(std::string parameter);
        TransitionSetup& WhenGreater(std::string parameter, float threshold);
        TransitionSetup& WhenLess(std::string parameter, float threshold);
        TransitionSetup& WhenAtLeast(std::string parameter, float threshold);
        TransitionSetup& WhenAtMost(std::string parameter, float threshold);
        TransitionSetup& WhenInteger(std::string parameter, ConditionMode mode, int threshold);
        TransitionSetup& WhenTriggered(std::string parameter);
        // Waits until the state has played `normalizedTime` lengths of its clip.
        TransitionSetup& AtExitTime(float normalizedTime);
        TransitionSetup& CanTransitionToSelf();

    private:
        friend class AnimatorControllerBuilder;
        TransitionSetup(AnimatorControllerBuilder& builder, std::size_t index) : builder_(builder), index_(index) {}
        TransitionSetup& Add(ConditionMode mode, std::string parameter, float threshold, int intThreshold);
        AnimatorControllerBuilder& builder_;
        std::size_t index_;
    };

    StateSetup AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    TransitionSetup AddTransition(std::string from, std::string to);
    TransitionSetup AddAnyStateTransition(std::string to);
    AnimatorControllerBuilder& SetDefaultState(std::string name);

    std::shared_ptr<const AnimatorController> Build(std::string name) const;

private:
    struct PendingTransition {
        std::optional<std::string> from;  // empty: any state
        std::string to;
        AnimatorTransition transition;
    };

    void CollectTargets(AnimatorController& controller) const;

    std::vector<AnimatorState> states_;
    std::vector<PendingTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
