/*
 * Hands one engine to the register function of each template group in turn, holding no state
 * itself; a group left out of this list would be unknown to the object pool.
 */
#include "game/gameplay/GameTemplates.h"

#include "game/blocks/BlockTemplates.h"
#include "game/blocks/ItemTemplates.h"
#include "game/enemies/BossTemplates.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/FillTemplates.h"
#include "game/enemies/HazardTemplates.h"
#include "game/kinematics/MoverTemplates.h"
#include "game/level/FinishTemplate.h"
#include "game/player/PlayerBulletTemplates.h"

namespace game {

// Call this before a level is built, because objects are spawned by template path.
void GameTemplates::RegisterAll(engine::Engine& engine) {
    BlockTemplates::Register(engine);
    ItemTemplates::Register(engine);
    MoverTemplates::Register(engine);
    EnemyTemplates::Register(engine);
    HazardTemplates::Register(engine);
    FillTemplates::Register(engine);
    BossTemplates::Register(engine);
    FinishTemplate::Register(engine);
    PlayerBulletTemplates::Register(engine);
}

}  // namespace game
