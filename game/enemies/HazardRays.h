// Small shared pieces of the hazards' ray work: ray counts that must be at least two, casts
// that see the hero's body (a trigger, which plain casts pass through), and the stomp rule's
// conditions on the hero. Static helpers, no state.
#pragma once

#include <string_view>

#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class HazardRays final {
public:
    HazardRays() = delete;

    // `count`, or 2 (logged, naming the field and the object) when it is below 2: the ray
    // spacing divides by count - 1.
    static int AtLeastTwo(int count, std::string_view field, const engine::GameObject& owner);

    // A ray cast that reports triggers too, for this one cast.
    static engine::RaycastHit2D CastSeeingTriggers(engine::Physics2D& physics, engine::Vector2 origin,
                                                   engine::Vector2 direction, float distance,
                                                   engine::LayerMask layerMask, const engine::GameObject* caster);

    // The hero side of a stomp: the scene's hero (or, without a gameplay controller, the one
    // the ray met) is not dying and its body is not rising.
    static bool HeroMayStomp(const engine::GameObject& hitObject);
};

}  // namespace game
