// A tortoise: an enemy that a stomp turns into a shell. Stomped (the damage comes from the
// hero's collider, layer "Player") it vanishes without the death sound and leaves a resting
// shell from the object pool at `shieldTransform`, facing as it did; killed in any other way
// (a shell, a projectile, a shielded hero) it makes the death leap of every enemy. A
// component of the tortoise's root object; `shieldTransform` is a child of it.
#pragma once

#include <string>

#include "game/enemies/BaseEnemyController.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyTurtleMove final : public BaseEnemyController {
public:
    engine::Transform* shieldTransform = nullptr;  // where the shell goes, and its scale
    std::string shieldTemplate;                    // template path of the shell

    void Die(engine::GameObject* objectGiveDamage) override;

private:
    void LeaveShell();
};

}  // namespace game
