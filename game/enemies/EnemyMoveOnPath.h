// An enemy that follows a path instead of walking (the flying tortoise): its path mover
// carries it while it lives, its body stays off; when it dies it leaves the path and its
// body takes over for the death leap and the fall. A component of the enemy's root object;
// the path mover sits on the same object.
#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace game {

class ObjectMoveOnPath;

class EnemyMoveOnPath final : public BaseEnemyController {
public:
    ObjectMoveOnPath* objectMoveOnPath = nullptr;  // the path mover; may be absent

    void Active() override;

protected:
    void Update() override;

public:
    void Reset() override;
    void Die(engine::GameObject* objectGiveDamage) override;
};

}  // namespace game
