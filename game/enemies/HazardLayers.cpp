/*
 * Names the five hazard layers and writes each one's row of the collision table. Define only names
 * layers, while SetUpCollisions changes the physics object it is given, so each engine needs its
 * own call.
 */
#include "game/enemies/HazardLayers.h"

#include <initializer_list>

#include "game/level/GameLayers.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"

namespace game {
namespace {

// Lets `layer` meet exactly the layers listed.
void MeetOnly(engine::Physics2D& physics, int layer, std::initializer_list<int> partners) {
    // Goes through all layers, `layer` itself included, and sets each pair either way, so earlier
    // settings of the row are overwritten and a repeated call gives the same result.
    for (int other = 0; other < engine::Layers::kCount; ++other) {
        bool meets = false;
        for (int partner : partners) meets = meets || partner == other;
        physics.IgnoreLayerCollision(layer, other, !meets);
    }
}

}  // namespace

void HazardLayers::Define() {
    GameLayers::Define();
    engine::Layers::Define(kHazard, "Hazard");
    engine::Layers::Define(kSpikeBall, "SpikeBall");
    engine::Layers::Define(kCannonRange, "CannonRange");
    engine::Layers::Define(kEnemyTile, "EnemyTile");
    engine::Layers::Define(kDeadlyFill, "DeadlyFill");
}

void HazardLayers::SetUpCollisions(engine::Physics2D& physics) {
    MeetOnly(physics, kHazard, {GameLayers::kPlayer, GameLayers::kActiveMonster});
    MeetOnly(physics, kSpikeBall, {GameLayers::kGround, GameLayers::kPlayer});
    MeetOnly(physics, kCannonRange, {GameLayers::kPlayer});
    // An empty list leaves no partner, so every pair of this row is ignored.
    MeetOnly(physics, kEnemyTile, {});
    MeetOnly(physics, kDeadlyFill, {GameLayers::kPlayer});
}

}  // namespace game
