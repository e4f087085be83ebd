/*
 * Names the game's collision layers in the engine and fills two rows of a physics world's
 * collision table, one for the hero's projectiles and one for the view-edge walls. Each row is set
 * for every layer index, so layers without a name here are covered too.
 */
#include "game/level/GameLayers.h"

#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"

namespace game {

void GameLayers::Define() {
    engine::Layers::Define(kGround, "Ground");
    engine::Layers::Define(kPlayer, "Player");
    engine::Layers::Define(kItem, "Item");
    engine::Layers::Define(kPlayerHead, "PlayerHead");
    engine::Layers::Define(kMonster, "Monster");
    engine::Layers::Define(kActiveMonster, "ActiveMonster");
    engine::Layers::Define(kPipe, "Pipe");
    engine::Layers::Define(kPlayerBullet, "PlayerBullet");
    engine::Layers::Define(kViewEdge, "ViewEdge");
}

void GameLayers::SetUpPlayerBulletCollisions(engine::Physics2D& physics) {
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
        const bool touches = layer == kGround || layer == kItem || layer == kMonster;
        // The last argument is true to ignore the pair, hence the negation.
        physics.IgnoreLayerCollision(kPlayerBullet, layer, !touches);
    }
}

void GameLayers::SetUpViewEdgeCollisions(engine::Physics2D& physics) {
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) physics.IgnoreLayerCollision(kViewEdge, layer, true);
}

}  // namespace game
