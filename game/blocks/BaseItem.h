// The base of the pick-ups the hero collects by touching them: a touch by the hero's body
// counts once per spawn, hands the item back to the object pool and gives its effect to the
// hero; an item that falls out of the level or is left behind by the view goes back to the
// pool without effect. The kinds override the virtual hooks in this order: enabling,
// GotHit, OnItemActive, the per-frame update. A component of a pooled item template.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Collider2D;
}

namespace game {

class CharacterController;

class BaseItem : public engine::Component {
public:
    bool isCollidingPlayer = false;  // taken already since this spawn

    // A trigger contact with the item began or goes on.
    virtual void GotHit(engine::Collider2D& other);
    // The item's effect on the hero who took it; the hero may be absent.
    virtual void OnItemActive(CharacterController* hero);

    // Below the fall-out line, or left far behind the view: the field's limits, as for enemies.
    static bool IsOutOfField(const engine::GameObject& object);

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) final { GotHit(other); }
    void OnTriggerStay2D(engine::Collider2D& other) final { GotHit(other); }

    // The leaving-the-field rule: true (and the item is back in the pool) when it has left.
    bool ReturnIfOutOfField();
};

}  // namespace game
