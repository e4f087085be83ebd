// The biting plant in a pipe: an enemy with nothing of its own beyond the enemy base. Its
// template gives it no body and no stomp detector (it bites whoever lands on it) and a path
// mover that lifts it out of its pipe and sinks it back; its controller is this kind so that
// the catalogue and the tools can tell a plant from other enemies.
#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace game {

class EnemyPlant final : public BaseEnemyController {};

}  // namespace game
