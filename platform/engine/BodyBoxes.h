// The boxes of the colliders Box2D holds, by layer, for the one question a ray asks before it
// casts into Box2D: does one of them, on a layer of the mask and not the caster's, have a box
// that meets the segment? The boxes of the layers last asked for are kept side by side until one
// of their colliders moves, and most rays are answered by the one box around them all.
#pragma once

#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <vector>

#include "platform/engine/BoxGrid.h"
#include "platform/engine/Layers.h"

namespace engine {

class GameObject;

class BodyBoxes final {
public:
    void Add(const GameObject& owner, const b2Body& body);
    void Remove(const b2Body& body);
    // A member changed layer: sorted again before the next question.
    void Resort() { sorted_ = false; }
    // A member on this layer moved or was rebuilt.
    void Moved(int layer);

    bool MayHit(const b2AABB& segment, const GameObject* caster, LayerMask mask);

private:
    struct Member {
        const GameObject* owner;
        const b2Body* body;
    };
    struct OwnedBox {
        const GameObject* owner;
        b2AABB box;
    };
    void Sort();
    void Gather(std::uint32_t layers);
    bool Meets(const OwnedBox& box, const b2AABB& segment, const GameObject* caster) const {
        return box.owner != caster && b2TestOverlap(box.box, segment);
    }

    // Past a handful of boxes, a grid of them answers instead of walking them all. It has
    // columns only (every box and question at height 0): these boxes are few and spread over
    // the level, and a lift among them moves every step, so it is rebuilt often.
    static constexpr std::size_t kMostWalked = 8;

    std::vector<Member> members_;
    std::array<std::vector<Member>, Layers::kCount> byLayer_;
    std::uint32_t layers_ = 0;  // with at least one member
    bool sorted_ = true;
    std::uint32_t boxLayers_ = 0;  // the layers `boxes_` holds
    bool boxesCurrent_ = false;
    b2AABB around_{};
    std::vector<OwnedBox> boxes_;
    BoxGrid grid_;
};

}  // namespace engine
