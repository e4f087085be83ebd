// The extra life: rises out of its block and walks; taking it adds a life (the hero's
// ActiveItemLife). A component of its pooled item template.
#pragma once

#include "game/blocks/BaseItemMove.h"

namespace game {

class ItemLife final : public BaseItemMove {
public:
    void OnItemActive(CharacterController* hero) override;
};

}  // namespace game
