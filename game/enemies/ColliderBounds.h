// The world-space box around a collider (its axis-aligned bounds), for rules that compare
// edges: "the hero's feet are above the enemy's top". Box and polygon colliders, with the
// object's position, rotation and scale; an empty box for any other kind.
#pragma once

#include "platform/engine/Vector.h"

namespace engine {
class Collider2D;
}

namespace game {

struct ColliderBounds {
    engine::Vector2 min;
    engine::Vector2 max;

    engine::Vector2 center() const { return (min + max) * 0.5f; }
    engine::Vector2 size() const { return max - min; }

    static ColliderBounds Of(const engine::Collider2D& collider);
};

}  // namespace game
