// The box a fan of parallel probes sweeps (each from the body's position plus its offset, the
// same distance along the same direction), for the one question a body asks before casting
// them: may any of them hit? Most probes meet open air, and one look at the indexes around the
// fan is cheaper than casting each probe to find nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

struct ProbeArea {
    engine::Vector2 lower;
    engine::Vector2 upper;

    // The box around every probe's segment, laid out as Physics2D::Raycast lays a ray out
    // (which leaves room for its own rounding). None when the probes are no rays at all (no
    // offsets, no direction, no length): cast as they are, they hit nothing and leave the
    // physics untouched, which asking would not. Probes reaching past the finite numbers give
    // a box that is not finite, about which Physics2D::MayHitInArea says yes at once.
    static std::optional<ProbeArea> Of(engine::Vector2 position, const std::vector<engine::Vector2>& offsets,
                                       engine::Vector2 direction, float distance);

    // False only when every probe, cast with these options, is certain to miss.
    static bool MayHit(engine::Physics2D& physics, engine::Vector2 position,
                       const std::vector<engine::Vector2>& offsets, engine::Vector2 direction, float distance,
                       const engine::QueryOptions& options);
};

}  // namespace game
