/*
 * Keeps the game's parameters and steps a controller's state machine over them. LateUpdate feeds
 * the frame time to Advance, which binds the targets if needed, enters the default state if none
 * is set, takes at most one transition, moves the state's clock, writes the pose and last raises
 * the events passed. SetController and OnDisable only reset the state, leaving the work to the
 * next Advance.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) { bools_.Set(name, value); }
void Animator::SetFloat(std::string_view name, float value) { floats_.Set(name, value); }
void Animator::SetInteger(std::string_view name, int value) { ints_.Set(name, value); }

// The flag holds one pending request however often it is set, while the count goes up each time:
// two calls before a step leave one trigger to consume and a count raised by 2.
void Animator::SetTrigger(std::string_view name) {
    triggers_.Set(name, true);
    triggerCounts_.Set(name, TriggerCount(name) + 1);
}

void Animator::ResetTrigger(std::string_view name) { triggers_.Set(name, false); }

bool Animator::GetBool(std::string_view name) const { return bools_.Get(name, false); }
float Animator::GetFloat(std::string_view name) const { return floats_.Get(name, 0.0f); }
int Animator::GetInteger(std::string_view name) const { return ints_.Get(name, 0); }
bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.Get(name, false); }
int Animator::TriggerCount(std::string_view name) const { return triggerCounts_.Get(name, 0); }

void Animator::SetTrigger(AnimatorParameter parameter) {
    triggers_.Set(parameter, true);
    triggerCounts_.Set(parameter, TriggerCount(parameter) + 1);
}

// Setting the controller already in use restarts it as well. The bindings are left alone here,
// because the next Bind needs the old targets to put the game's values back.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = AnimatorController::kNoState;
    stateSeconds_ = 0.0;
    bound_ = false;
}

void Animator::Play(std::string_view stateName) {
    const int state = controller_ ? controller_->FindState(stateName) : AnimatorController::kNoState;
    if (state == AnimatorController::kNoState) {
        Log::Error("animator on '", gameObject().name(), "': no state '", stateName, "' to play",
                   controller_ ? " in '" + controller_->name() + "'" : std::string(" (no controller)"));
        return;
    }
    // Entering the state already playing restarts it. No pose is written here, and the next step
    // may still take a transition out of the new state before showing it.
    Enter(state);
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    if (!controller_ || state_ == AnimatorController::kNoState) return none;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

double Animator::normalizedTime() const {
    if (!controller_ || state_ == AnimatorController::kNoState) return 0.0;
    // With a 0.8 s clip, 2 s played gives 2.5. The clip's minimum length rules out a division by
    // zero.
    const auto& clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    // A state without a clip counts as one second long.
    return clip ? stateSeconds_ / static_cast<double>(clip->length()) : stateSeconds_;
}

void Animator::Enter(int state) {
    state_ = state;
    stateSeconds_ = 0.0;
}

// Clears only the triggers this transition asked for; others stay set for a later one. The handle
// is used where there is one, else the name.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.mode != ConditionMode::Trigger) continue;
        if (condition.handle.valid()) {
            ResetTrigger(condition.handle);
        } else {
            ResetTrigger(condition.parameter);
        }
    }
}

// Needs a controller and an entered state, which Advance ensures before calling. The three factors
// multiply: speed 2, state speed 0.5 and a parameter of 1.5 give 1.5.
float Animator::StateRate() const {
    const AnimatorState& state = controller_->states()[static_cast<std::size_t>(state_)];
    float parameter = 1.0f;
    if (!state.speedParameter.empty()) {
        parameter = state.speedHandle.valid() ? GetFloat(state.speedHandle) : GetFloat(state.speedParameter);
    }
    // Clips play forwards only: a negative rate holds the pose.
    return std::max(0.0f, speed * state.speed * parameter);
}

void Animator::Advance(float deltaSeconds) {
    if (!controller_ || controller_->states().empty()) return;
    if (!bound_) {
        bindings_.Bind(gameObject(), *controller_);
        bound_ = true;
    }
    if (state_ == AnimatorController::kNoState) Enter(controller_->defaultState());
    // The choice sees the time reached by the previous step, before this delta is added.
    if (const AnimatorTransition* transition = controller_->Choose(state_, normalizedTime(), *this)) {
        ConsumeTriggers(*transition);
        Enter(transition->to);
    }
    const AnimationClip* clip = controller_->states()[static_cast<std::size_t>(state_)].clip.get();
    // Read after a possible Enter, so a new state starts from 0 and its events at 0 are met in
    // this same step. The state left behind plays no further and raises nothing more.
    const double from = stateSeconds_;
    stateSeconds_ += static_cast<double>(std::max(0.0f, deltaSeconds) * StateRate());
    bindings_.Apply(clip, controller_->TrackTargets(state_), clip != nullptr ? clip->ClipTime(stateSeconds_) : 0.0f);
    // Must stay last: a handler may replace the controller, after which `clip` can be gone.
    // Handlers also run with this step's pose already written.
    if (clip != nullptr) RaiseEventsBetween(*clip, from, stateSeconds_);
}

void Animator::RaiseEventsBetween(const AnimationClip& clip, double from, double to) {
    passedEvents_.clear();
    clip.EventsBetween(from, to, passedEvents_);
    if (passedEvents_.empty()) return;
    // Names are copied first: a handler may change the state or the controller, and with
    // it the clip the events belong to.
    std::vector<std::string> names;
    names.reserve(passedEvents_.size());
    for (const AnimationEvent* event : passedEvents_) names.push_back(event->name);
    for (const std::string& name : names) RaiseEvent(name);
}

// Triggers and other parameters are untouched, so a trigger still pending can cause a transition
// once the animator steps again.
void Animator::OnDisable() {
    state_ = AnimatorController::kNoState;
    stateSeconds_ = 0.0;
}

void Animator::LateUpdate() {
    // Most enemies' animators only keep parameters for their looks: nothing to step.
    if (!controller_) return;
    const Time& time = engine().time();
    Advance(useUnscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

// One handler per event name: a later one replaces the earlier, and an empty function silences the
// event.
void Animator::SetEventHandler(const std::string& event, std::function<void()> handler) {
    eventHandlers_[event] = std::move(handler);
}

void Animator::RaiseEvent(std::string_view event) {
    // The map's std::less<> lets a string_view be looked up without building a string. An event
    // without a handler is ignored.
    auto found = eventHandlers_.find(event);
    if (found != eventHandlers_.end() && found->second) found->second();
}

}  // namespace engine
