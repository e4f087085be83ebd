// One cell of lava or water filling a pit: the hero whose body touches it is finished at
// once, as by a fall out of the level (no hurt, no knockback, a shield does not save it).
// Enemies, shells and items never meet it; they fall through the pit as before.
#pragma once

#include "platform/engine/Component.h"

namespace game {

class DeadlyFill final : public engine::Component {
protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTriggerEnter2D(other); }
};

}  // namespace game
