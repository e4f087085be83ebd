// Whether Box2D's broad-phase tree, told that a proxy's box is now `box` after moving by
// `displacement`, leaves the proxy where it is: b2DynamicTree::MoveProxy's own test (the fat box
// it keeps holds the new box and is not too large for it), with the same sums. Nearly every step
// of a walking body ends there, and asking first spares the calls into Box2D.
#pragma once

#include <box2d/box2d.h>

namespace engine {

inline bool StaysInTree(const b2AABB& treeBox, const b2AABB& box, const b2Vec2& displacement) {
    if (!treeBox.Contains(box)) return false;
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat{box.lowerBound - r, box.upperBound + r};
    const b2Vec2 d = b2_aabbMultiplier * displacement;
    if (d.x < 0.0f) {
        fat.lowerBound.x += d.x;
    } else {
        fat.upperBound.x += d.x;
    }
    if (d.y < 0.0f) {
        fat.lowerBound.y += d.y;
    } else {
        fat.upperBound.y += d.y;
    }
    const b2AABB huge{fat.lowerBound - 4.0f * r, fat.upperBound + 4.0f * r};
    return huge.Contains(treeBox);
}

// Moves a proxy as b2BroadPhase::MoveProxy does, asking first whether it would stay put.
inline void MoveProxy(b2BroadPhase& broadPhase, int32 proxy, const b2AABB& box, const b2Vec2& displacement) {
    if (!StaysInTree(broadPhase.GetFatAABB(proxy), box, displacement)) broadPhase.MoveProxy(proxy, box, displacement);
}

}  // namespace engine
