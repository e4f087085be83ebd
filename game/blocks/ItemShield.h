// The shield: rises out of its block and walks; taking it makes the hero unharmed by
// enemies for a while (the hero's ActiveItemShield). A component of its pooled item template.
#pragma once

#include "game/blocks/BaseItemMove.h"

namespace game {

class ItemShield final : public BaseItemMove {
public:
    void OnItemActive(CharacterController* hero) override;
};

}  // namespace game
