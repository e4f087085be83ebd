// The level-catalogue templates made of the movers: the moving platforms that the vertical
// platform cells ("Level/templateVerticalPlatform") and the sideways platform cells
// ("Level/templateHorizontalPlatform") place. Every number of a template is in
// its tuning struct. The game scene (and the level tools) call Register once per engine.
#pragma once

#include <string>

#include "platform/engine/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// A platform tagged "MovingPlatform" on the solid layer, shuttled by an ObjectMoveOnPath.
struct MovingPlatformTuning {
    // World units. Three cells wide, so a hero of half a unit lands on it easily and can
    // walk a step on it; 0.4 high, a slab that reads as floating rather than as a block.
    engine::Vector2 size{1.68f, 0.40f};
    // World units from the object's position (the centre of the cell it is placed on) to the
    // box centre: the top is flush with the top of that cell, like a platform tile's surface.
    engine::Vector2 offset{0.0f, 0.08f};
    std::string sprite = "platforms/platform";  // atlas name; its pivot sits where the object does
    int sortingOrder = 1;                       // in front of the map tiles at the same depth
    // World units/s. Slow enough that a rider's probes (0.11 units of skin) keep the platform
    // at any frame time the game allows, and that the hero can time a jump onto it.
    float speedMove = 1.5f;
    // World units from where it is placed: start there and rise 3 units (about five cells),
    // high enough to lift the hero to a ledge it could not jump to.
    engine::Vector3 start{0.0f, 0.0f, 0.0f};
    engine::Vector3 end{0.0f, 3.0f, 0.0f};
    float delayStart = 1.0f;    // seconds at the bottom: time to step on
    float delayEnd = 1.0f;      // seconds at the top: time to step off
    float delayActive = 0.0f;   // seconds after waking; it is woken off screen, so no wait is needed
    bool beginAtStart = false;  // it is placed at its start already
};

class MoverTemplates final {
public:
    MoverTemplates() = delete;

    static const MovingPlatformTuning kVerticalPlatform;
    // The same slab shuttling 3 units (about five cells) to the right of where it is placed
    // and back: a bridge over a gap too wide to jump.
    static const MovingPlatformTuning kHorizontalPlatform;

    // Registers every template of this file that is not registered yet.
    static void Register(engine::Engine& engine);
    // Fills in a moving platform on an object being built by a template.
    static void BuildMovingPlatform(engine::GameObject& root, const MovingPlatformTuning& tuning);
};

}  // namespace game
