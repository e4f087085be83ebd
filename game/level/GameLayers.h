// The collision layers the game's code names, defined in one place. The engine keeps layer
// names as project settings; Define runs once at start-up (and again harmlessly).
#pragma once

namespace engine {
class Physics2D;
}

namespace game {

class GameLayers final {
public:
    GameLayers() = delete;

    static constexpr int kGround = 8;         // the level's solid polygons and blocks
    static constexpr int kPlayer = 9;         // the hero's body
    static constexpr int kItem = 10;          // pick-ups
    static constexpr int kPlayerHead = 11;    // the hero's head box that knocks blocks
    static constexpr int kMonster = 12;       // enemies
    static constexpr int kActiveMonster = 13; // the zone that wakes enemies and movers
    static constexpr int kPipe = 14;          // pipe trigger boxes
    // The hero's projectiles. A layer of their own so that the collision table can keep them
    // away from the hero who fires them, the activation zone they fly through and each other.
    static constexpr int kPlayerBullet = 15;
    // The walls at the view's and the map's left edges. Only the hero's body probes them, so
    // the hero cannot leave the view while enemies, shells and items pass out of it as before;
    // they take part in no trigger contact.
    static constexpr int kViewEdge = 17;

    static void Define();
    // The projectiles' row of the collision table (kept per engine): they meet the enemies
    // they hurt, the pick-ups that stop them and the solid ground that bursts them, nothing else.
    static void SetUpPlayerBulletCollisions(engine::Physics2D& physics);
    // The view-edge walls' row of the collision table: they meet nothing (the hero's probes
    // are ray casts, which the table does not filter).
    static void SetUpViewEdgeCollisions(engine::Physics2D& physics);
};

}  // namespace game
