/*
 * Turns a collider into a few corner points in its own space, carries each one through the
 * object's transform, and keeps the smallest and largest x and y.
 */
#include "game/enemies/ColliderBounds.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

std::vector<engine::Vector2> LocalOutline(const engine::Collider2D& collider) {
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider)) {
        const engine::Vector2 half = box->size() * 0.5f;
        const engine::Vector2 at = box->offset();
        return {at + engine::Vector2{-half.x, -half.y}, at + engine::Vector2{half.x, -half.y},
                at + engine::Vector2{half.x, half.y}, at + engine::Vector2{-half.x, half.y}};
    }
    if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(&collider)) {
        std::vector<engine::Vector2> points = polygon->points();
        for (engine::Vector2& point : points) point += polygon->offset();
        return points;
    }
    return {};
}

}  // namespace

ColliderBounds ColliderBounds::Of(const engine::Collider2D& collider) {
    const std::vector<engine::Vector2> outline = LocalOutline(collider);
    // With no points, both corners collapse onto the object's position, so size() is zero and
    // center() is that position.
    if (outline.empty()) {
        const engine::Vector2 at = collider.transform().position().xy();
        return {at, at};
    }
    // The box starts inside out, so the first point replaces both corners.
    ColliderBounds bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const engine::Vector2& local : outline) {
        // Rotation can make any corner the outermost one, so all are transformed: a 1 by 1 box
        // turned 45 degrees comes out about 1.41 wide.
        const engine::Vector2 world = collider.transform().TransformPoint(engine::Vector3(local)).xy();
        bounds.min = {std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y)};
        bounds.max = {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y)};
    }
    return bounds;
}

}  // namespace game
