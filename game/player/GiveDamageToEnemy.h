// A damaging trigger on the hero's side (the piercing star's blade): it hurts an enemy once
// per continuous contact, for 10 points. Only the last enemy hurt is remembered, so a contact
// that alternates between two enemies hurts each of them again.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"

namespace game {

class GiveDamageToEnemy final : public engine::Component {
public:
    static constexpr int kDamage = 10;

    engine::ObjectHandle objectTakeDamage;  // the last enemy hurt; empty for none

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;
    // A pooled trigger hears no contact end while it is switched off; it comes back with no
    // enemy remembered, so its first touch of that enemy hurts again.
    void OnDisable() override { objectTakeDamage = {}; }

private:
    void OnContact(engine::Collider2D& other);
};

}  // namespace game
