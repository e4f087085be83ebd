// Lays its children out in rows of equal cells, left to right and top to bottom, after every
// frame: the character shop's skin buttons are spawned into it at position 0 and find their
// places here. A component on the container; the children are whatever is placed under it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace game {

class ShopGrid final : public engine::Component {
public:
    engine::Vector2 cellSize{136, 136};  // canvas pixels
    engine::Vector2 spacing{18, 18};
    int columns = 4;

    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace game
