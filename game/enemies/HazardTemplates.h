// The hazard templates of the level catalogue and what they fire, drop and leave behind:
// - "Level/templateCannon": a solid one-cell cannon that fires "Hazards/CannonBall" towards
//   the hero while the hero is in its field of fire (layer "CannonRange").
// - "Level/templateFireball": a fireball leaping out of a pit (an ObjectMoveLoop), woken by
//   the activation zone.
// - "Level/templateFireChain": a solid base with a bar of fireballs turned by an AutoRotation
//   and kept upright by a FireballChain once the activation zone has touched it.
// - "Level/templateTileForEnemy": an invisible tile that walking enemies turn at and
//   everything else passes through (layer "EnemyTile").
// - "Hazards/SpikeBall": the dragon's ball, which hatches into a walking enemy.
// - "Hazards/Burst" and "Hazards/Puff": where a cannon ball or a bolt ends, where a spike
//   ball hatches.
// Everything that hurts the hero does it by touch through a GiveDamageToPlayer. Register
// also names the hazards' layers and sets their rows of the collision table. Every number is
// in HazardTuning.h.
#pragma once

#include <string_view>

#include "game/enemies/HazardTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class HazardTemplates final {
public:
    HazardTemplates() = delete;

    static constexpr std::string_view kCannonBall = "Hazards/CannonBall";
    static constexpr std::string_view kSpikeBall = "Hazards/SpikeBall";
    static constexpr std::string_view kBurst = "Hazards/Burst";
    static constexpr std::string_view kPuff = "Hazards/Puff";

    static const CannonTuning kCannon;
    static const CannonBallTuning kCannonBallTuning;
    static const FireballTuning kFireball;
    static const FireChainTuning kFireChain;
    static const SpikeBallTuning kSpikeBallTuning;
    static const EnemyTileTuning kEnemyTile;
    static const EffectTuning kBurstTuning;
    static const EffectTuning kPuffTuning;

    // Registers every template of this file that is not registered yet, and the layers.
    static void Register(engine::Engine& engine);

    // Fill in a hazard on an object being built by a template.
    static void BuildCannon(engine::GameObject& root, const CannonTuning& tuning);
    static void BuildCannonBall(engine::GameObject& root, const CannonBallTuning& tuning);
    static void BuildFireball(engine::GameObject& root, const FireballTuning& tuning);
    static void BuildFireChain(engine::GameObject& root, const FireChainTuning& tuning);
    static void BuildSpikeBall(engine::GameObject& root, const SpikeBallTuning& tuning);
    static void BuildEnemyTile(engine::GameObject& root, const EnemyTileTuning& tuning);
    static void BuildEffect(engine::GameObject& root, const EffectTuning& tuning);
};

}  // namespace game
