// Small shared pieces of the hazards' ray work: ray counts that must be at least two, casts
// that see the hero's body (a trigger, which plain casts pass through), and the stomp rule. Static helpers, no state.
#pragma once

#include <string_view>

#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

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

    // The stomp rule: the collider a stomp probe met (the hero's) lies wholly above the
    // stomped one (its feet strictly above the other's top), and the scene's hero (or, without
    // a gameplay controller, the one the probe met) is not dying and its body is not rising.
    static bool IsStomp(const engine::Collider2D& stomped, const engine::Collider2D& hit);
};

}  // namespace game
