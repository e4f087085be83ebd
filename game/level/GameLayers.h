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

    static void Define();
    // The projectiles' row of the collision table (kept per engine): they meet the enemies
    // they hurt, the pick-ups that stop them and the solid ground that bursts them, nothing else.
    static void SetUpPlayerBulletCollisions(engine::Physics2D& physics);
};

}  // namespace game
