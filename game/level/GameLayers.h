// The collision layers the game's code names, defined in one place. The engine keeps layer
// names as project settings; Define runs once at start-up (and again harmlessly).
#pragma once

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

    static void Define();
};

}  // namespace game
