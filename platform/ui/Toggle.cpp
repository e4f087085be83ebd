/*
 * Keeps switches, the objects they show and their group in agreement. SetIsOn stores the state,
 * shows it, has the group turn the others off and only then tells its own listeners. Toggle and
 * ToggleGroup hold raw pointers to each other, and the OnDestroy of either breaks the link.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::SetIsOn(bool value, bool notify) {
    // An unchanged value tells nobody, so toggles already off stay silent when another in the
    // group turns on.
    if (value == isOn_) return;
    isOn_ = value;
    ShowState();
    if (isOn_ && group_ != nullptr) group_->TurnedOn(*this, notify);
    if (!notify) return;
    // Walks a copy, as a listener may call AddListener and so reallocate the vector.
    const auto listeners = onValueChanged_;
    for (const auto& listener : listeners) {
        if (listener) listener(isOn_);
    }
}

void Toggle::OnClick() {
    // In a group that must keep one on, the one that is on stays on.
    if (isOn_ && group_ != nullptr && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_ != nullptr) group_->Unregister(*this);
    group_ = group;
    if (group_ == nullptr) return;
    group_->Register(*this);
    // A toggle that joins while on becomes the group's choice, and the others' listeners are told.
    if (isOn_) group_->TurnedOn(*this, true);
}

void Toggle::SetStateObjects(ObjectHandle shownWhenOn, ObjectHandle shownWhenOff) {
    onObject_ = shownWhenOn;
    offObject_ = shownWhenOff;
    ShowState();
}

void Toggle::ShowState() {
    if (GameObject* on = onObject_.Get()) on->SetActive(isOn_);
    if (GameObject* off = offObject_.Get()) off->SetActive(!isOn_);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles_) {
        if (toggle->isOn()) return toggle;
    }
    return nullptr;
}

// Does not ask allowSwitchOff, which is honoured in OnClick.
void ToggleGroup::SetAllTogglesOff(bool notify) {
    const auto toggles = toggles_;
    for (Toggle* toggle : toggles) toggle->SetIsOn(false, notify);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::TurnedOn(Toggle& chosen, bool notify) {
    // Copied because listeners run inside the loop and may change the group's membership.
    const auto toggles = toggles_;
    for (Toggle* toggle : toggles) {
        if (toggle != &chosen) toggle->SetIsOn(false, notify);
    }
}

void ToggleGroup::OnDestroy() {
    // Toggles outliving their group must not point at it.
    const auto toggles = toggles_;
    // SetGroup calls Unregister, which erases from toggles_, hence the copy.
    for (Toggle* toggle : toggles) toggle->SetGroup(nullptr);
}

}  // namespace engine
