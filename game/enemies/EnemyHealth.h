// The hit points of an enemy: the one way to hurt it. Damage lowers the points and flashes
// the "TakeDamage" trigger; at zero or below OnDie is raised with whatever dealt the last
// damage (possibly nothing), and again on every further hit; the enemy's controller ignores
// the repeats once it is no longer alive.
#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class EnemyHealth final : public engine::Component {
public:
    int numberHealth = 1;  // hit points at start, set on the template
    int currentHealth = 0;
    engine::Animator* animator = nullptr;  // may be absent
    // Subscribed by the enemy's controller; one listener.
    std::function<void(engine::GameObject* objectGiveDamage)> OnDie;

    void TakeDamage(int damage, engine::GameObject* objectGiveDamage);

    // The EnemyHealth on an object or the nearest of its parents, if any.
    static EnemyHealth* FindOnSelfOrParents(engine::GameObject& object);

protected:
    void OnEnable() override;
};

}  // namespace game
