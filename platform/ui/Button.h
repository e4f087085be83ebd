// A push button: runs its click listeners when a touch that began on it ends on it (or, for
// an action button, as soon as a touch lands on it).
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    // Action buttons of a game (jump, fire) act the moment the finger lands, not when it lifts.
    bool clickOnPress = false;

    void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // What a click does, for code that presses buttons on the player's behalf (tests, replays).
    void Click();

protected:
    void OnPress() override {
        if (clickOnPress && IsInteractable()) Click();
    }
    void OnClick() override {
        if (!clickOnPress) Click();
    }
    void OnSubmit() override { Click(); }

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
