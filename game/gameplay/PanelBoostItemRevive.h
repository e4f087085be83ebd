// A boost panel whose start button only closes it and lets time run again: for a layout
// where the revive itself puts the hero back.
#pragma once

#include "game/gameplay/PanelBoostItem.h"

namespace game {

class PanelBoostItemRevive final : public PanelBoostItem {
public:
    void OnClickStart() override;
};

}  // namespace game
