#include "game/gameplay/GameTemplates.h"

#include "game/enemies/EnemyTemplates.h"
#include "game/kinematics/MoverTemplates.h"
#include "game/player/PlayerBulletTemplates.h"

namespace game {

void GameTemplates::RegisterAll(engine::Engine& engine) {
    MoverTemplates::Register(engine);
    EnemyTemplates::Register(engine);
    PlayerBulletTemplates::Register(engine);
}

}  // namespace game
