// The growth mushroom: rises out of its block and walks; taking it makes a small hero big
// (the hero's ActiveItemMushroom decides). A component of its pooled item template.
#pragma once

#include "game/blocks/BaseItemMove.h"

namespace game {

class ItemMushroom final : public BaseItemMove {
public:
    void OnItemActive(CharacterController* hero) override;
};

}  // namespace game
