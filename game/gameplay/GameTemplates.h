// Every object template of the game scene in one place: the level catalogue's blocks, items,
// movers, hazards and enemies, and the hero's projectiles. The game scene and the level tools
// register them the same way, so a level renders and dumps as it plays.
#pragma once

namespace engine {
class Engine;
}

namespace game {

class GameTemplates final {
public:
    GameTemplates() = delete;
    // Safe to call more than once; later calls replace nothing that is already there.
    static void RegisterAll(engine::Engine& engine);
};

}  // namespace game
