// The pause for players on a keyboard or gamepad (and Android's back button, which arrives as
// Escape): Escape, P, the pad's Start or its east (back) button press the HUD's pause button while the level is being
// played, and resume from the pause panel while it is open. Other panels that stop time are
// left alone, as the pause button cannot be reached behind them either. On the HUD's root.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class PauseKeys final : public engine::Component {
protected:
    void Update() override;

private:
    bool PausePressed() const;
};

}  // namespace game
