#include "game/kinematics/ProbeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RayDirection.h"

namespace game {
namespace {

// Raycast's own limit on a ray's length.
constexpr float kLongestRay = 1.0e6f;

}  // namespace

std::optional<ProbeArea> ProbeArea::Of(engine::Vector2 position, const std::vector<engine::Vector2>& offsets,
                                       engine::Vector2 direction, float distance) {
    const engine::RayDirection along = engine::RayDirection::Of(direction);
    if (offsets.empty() || !(distance > 0.0f) || !(along.length > 1e-5f)) return std::nullopt;
    // The box of the offsets first. Rounding never swaps the order of two sums with the same
    // addend, so the nearest and farthest origins and ends are those of the nearest and
    // farthest offsets. An offset that is not a number drops out here, as its probe, cast
    // from nowhere, hits nothing; a probe that reaches past the finite numbers leaves a box
    // that is not finite, about which Physics2D answers yes without asking anything.
    engine::Vector2 lowest = offsets.front();
    engine::Vector2 highest = lowest;
    for (auto offset = offsets.begin() + 1; offset != offsets.end(); ++offset) {
        lowest = {std::min(lowest.x, offset->x), std::min(lowest.y, offset->y)};
        highest = {std::max(highest.x, offset->x), std::max(highest.y, offset->y)};
    }
    const engine::Vector2 reach = along.unit * std::min(distance, kLongestRay);
    engine::Vector2 low = position + lowest;
    engine::Vector2 high = position + highest;
    const engine::Vector2 lowEnd = low + reach;
    const engine::Vector2 highEnd = high + reach;
    low = {std::min(low.x, lowEnd.x), std::min(low.y, lowEnd.y)};
    high = {std::max(high.x, highEnd.x), std::max(high.y, highEnd.y)};
    return ProbeArea{low, high};
}

bool ProbeArea::MayHit(engine::Physics2D& physics, engine::Vector2 position,
                       const std::vector<engine::Vector2>& offsets, engine::Vector2 direction, float distance,
                       const engine::QueryOptions& options) {
    const std::optional<ProbeArea> area = Of(position, offsets, direction, distance);
    return !area || physics.MayHitInArea(area->lower, area->upper, options);
}

}  // namespace game
