// The collision layers of the hazards and bosses' projectiles, and their rows of the layer
// collision table. Layer names are project settings; Define runs at start-up (and again
// harmlessly). Each row lets a layer meet only what its components look for, so that none
// of them is set off by the activation zone or the ground by mistake.
#pragma once

namespace engine {
class Physics2D;
}

namespace game {

class HazardLayers final {
public:
    HazardLayers() = delete;

    // Things that only hurt the hero by touch and fly or turn about: cannon balls, leaping
    // fireballs, fire chains, the boss's bolts. They meet the hero and the activation zone
    // (which wakes the fireballs and chains), nothing else.
    static constexpr int kHazard = 20;
    // The dragon's spike ball: it hatches at its first touch of anything it meets, so it
    // meets only the ground and the hero, never the dragon that drops it or the zone.
    static constexpr int kSpikeBall = 21;
    // A cannon's field of fire: it meets the hero's body only, so the cannon fires while the
    // hero is within range.
    static constexpr int kCannonRange = 22;
    // The invisible tile that walking enemies turn at. Solid for the probes of bodies that
    // look for it; it meets nothing by contact.
    static constexpr int kEnemyTile = 23;
    // Lava and water filling a pit: they meet the hero's body only, which they end.
    static constexpr int kDeadlyFill = 24;

    static void Define();
    // The rows above (kept per engine).
    static void SetUpCollisions(engine::Physics2D& physics);
};

}  // namespace game
