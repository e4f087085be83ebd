#include "game/kinematics/ProbeArea.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RayDirection.h"

namespace game {
namespace {

// Raycast's own limit on a ray's length.
constexpr float kLongestRay = 1.0e6f;
// The box is widened by this much plus this share of its largest coordinate (a few units in
// the last place): more than the rounding of laying a ray out in another way, far less than
// the gaps the probes look for.
constexpr float kSlack = 1e-4f;
constexpr float kRelativeSlack = 5e-7f;

bool IsFinite(engine::Vector2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

std::optional<ProbeArea> ProbeArea::Of(engine::Vector2 position, const std::vector<engine::Vector2>& offsets,
                                       engine::Vector2 direction, float distance) {
    const engine::RayDirection along = engine::RayDirection::Of(direction);
    if (offsets.empty() || !(distance > 0.0f) || !(along.length > 1e-5f)) return std::nullopt;
    const engine::Vector2 reach = along.unit * std::min(distance, kLongestRay);
    ProbeArea area{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const engine::Vector2& offset : offsets) {
        const engine::Vector2 origin = position + offset;
        const engine::Vector2 end = origin + reach;
        if (!IsFinite(origin) || !IsFinite(end)) return std::nullopt;
        area.lower = {std::min({area.lower.x, origin.x, end.x}), std::min({area.lower.y, origin.y, end.y})};
        area.upper = {std::max({area.upper.x, origin.x, end.x}), std::max({area.upper.y, origin.y, end.y})};
    }
    const float largest = std::max({std::fabs(area.lower.x), std::fabs(area.lower.y), std::fabs(area.upper.x),
                                    std::fabs(area.upper.y)});
    const float slack = kSlack + kRelativeSlack * largest;
    area.lower = {area.lower.x - slack, area.lower.y - slack};
    area.upper = {area.upper.x + slack, area.upper.y + slack};
    return area;
}

bool ProbeArea::MayHit(engine::Physics2D& physics, engine::Vector2 position,
                       const std::vector<engine::Vector2>& offsets, engine::Vector2 direction, float distance,
                       engine::LayerMask mask, const engine::GameObject* caster) {
    const std::optional<ProbeArea> area = Of(position, offsets, direction, distance);
    return !area || physics.MayHitInArea(area->lower, area->upper, mask, caster);
}

}  // namespace game
