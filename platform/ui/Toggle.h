// An on/off switch. It shows one of two objects for its state and tells its listeners when
// the state changes. In a group, at most one toggle is on (exactly one, unless the group
// allows all off): turning one on turns the others off.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ObjectHandle.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable {
public:
    bool isOn() const { return isOn_; }
    // Changes the state; listeners hear of it only when told to notify and it changed.
    void SetIsOn(bool value, bool notify = true);
    void AddListener(std::function<void(bool)> listener) { onValueChanged_.push_back(std::move(listener)); }

    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }
    // Objects shown for each state (either may be empty).
    void SetStateObjects(ObjectHandle shownWhenOn, ObjectHandle shownWhenOff);

protected:
    void Awake() override;
    void OnClick() override;
    void OnDestroy() override;

private:
    void ShowState();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    ObjectHandle onObject_;
    ObjectHandle offObject_;
    std::vector<std::function<void(bool)>> onValueChanged_;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> toggles_;
};

}  // namespace engine
