// A push button: runs its click listeners when a touch that began on it ends on it.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    void RemoveAllListeners() { onClick_.clear(); }
    // What a click does, for code that presses buttons on the player's behalf (tests, replays).
    void Click();

protected:
    void OnClick() override { Click(); }

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
