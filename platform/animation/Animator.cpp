#include "platform/animation/Animator.h"

namespace engine {

namespace {

template <typename Map, typename T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

template <typename Map, typename T>
void Store(Map& map, std::string_view name, T value) {
    auto found = map.find(name);
    if (found == map.end()) {
        map.emplace(std::string(name), value);
    } else {
        found->second = value;
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetBool(std::string_view name, bool value) { Store(bools_, name, value); }
void Animator::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }
void Animator::SetInteger(std::string_view name, int value) { Store(ints_, name, value); }

void Animator::SetTrigger(std::string_view name) {
    Store(triggers_, name, true);
    Store(triggerCounts_, name, TriggerCount(name) + 1);
}

void Animator::ResetTrigger(std::string_view name) { Store(triggers_, name, false); }

bool Animator::GetBool(std::string_view name) const { return Lookup(bools_, name, false); }
float Animator::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints_, name, 0); }
bool Animator::IsTriggerSet(std::string_view name) const { return Lookup(triggers_, name, false); }
int Animator::TriggerCount(std::string_view name) const { return Lookup(triggerCounts_, name, 0); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
}

void Animator::SetEventHandler(const std::string& event, std::function<void()> handler) {
    eventHandlers_[event] = std::move(handler);
}

void Animator::RaiseEvent(std::string_view event) {
    auto found = eventHandlers_.find(event);
    if (found != eventHandlers_.end() && found->second) found->second();
}

}  // namespace engine
