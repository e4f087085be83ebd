/*
 * Answers whether a ray may hit a body from cached boxes that are refreshed late. Add, Remove and
 * Moved only mark what has gone stale; MayHit brings it up to date, first the lists by layer in
 * Sort, then the boxes in Gather, and tests the box around them all before single boxes or the
 * grid. Sort marks the boxes stale too, since Gather reads its lists.
 */
#include "platform/engine/BodyBoxes.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/Check.h"
#include "platform/engine/GameObject.h"

namespace engine {

void BodyBoxes::Add(const GameObject& owner, const b2Body& body) {
    QUILLORUN_CHECK(std::none_of(members_.begin(), members_.end(), [&](const Member& m) { return m.body == &body; }),
                    "a body is added once");
    members_.push_back({&owner, &body});
    sorted_ = false;
}

void BodyBoxes::Remove(const b2Body& body) {
    const auto gone =
        std::remove_if(members_.begin(), members_.end(), [&](const Member& m) { return m.body == &body; });
    QUILLORUN_CHECK(members_.end() - gone == 1, "a body is removed once, as it was added");
    members_.erase(gone, members_.end());
    sorted_ = false;
}

void BodyBoxes::Moved(int layer) {
    // Layers not gathered need no mark: their boxes are read afresh when asked for.
    if ((LayerMask::Of(layer).value & boxLayers_) != 0) boxesCurrent_ = false;
}

bool BodyBoxes::MayHit(const b2AABB& segment, const GameObject* caster, LayerMask mask) {
    if (!sorted_) Sort();
    // Dropping layers without members lets more masks share the gathered boxes: with members on
    // layers 0 and 2, masks 0b100 and 0b110 both ask for 0b100.
    const std::uint32_t asked = layers_ & mask.value;
    if (asked == 0) return false;
    if (!boxesCurrent_ || asked != boxLayers_) Gather(asked);
    if (!b2TestOverlap(around_, segment)) return false;
    if (boxes_.size() <= kMostWalked) {
        return std::any_of(boxes_.begin(), boxes_.end(),
                           [&](const OwnedBox& box) { return Meets(box, segment, caster); });
    }
    const BoxGrid::Cells cells = grid_.CoverColumns(segment.lowerBound.x, segment.upperBound.x);
    return grid_.AnyNear(cells, [&](std::uint32_t index) { return Meets(boxes_[index], segment, caster); });
}

void BodyBoxes::Sort() {
    sorted_ = true;
    boxesCurrent_ = false;
    for (auto& list : byLayer_) list.clear();
    layers_ = 0;
    for (const Member& member : members_) {
        const int layer = member.owner->layer();
        // A member outside the layer range goes into no list, so MayHit never reports it.
        if (layer < 0 || layer >= Layers::kCount) continue;
        byLayer_[static_cast<std::size_t>(layer)].push_back(member);
        layers_ |= LayerMask::Of(layer).value;
    }
}

void BodyBoxes::Gather(std::uint32_t layers) {
    boxLayers_ = layers;
    boxesCurrent_ = true;
    boxes_.clear();
    around_ = {{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};  // meets nothing
    // Each round clears the lowest set bit: 0b1100 visits layer 2, then layer 3, then ends.
    for (std::uint32_t left = layers; left != 0; left &= left - 1) {
        for (const Member& member : byLayer_[static_cast<std::size_t>(std::countr_zero(left))]) {
            for (const b2Fixture* f = member.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
                for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                    boxes_.push_back({member.owner, f->GetAABB(child)});
                    around_.Combine(f->GetAABB(child));
                }
            }
        }
    }
    // The grid keeps its old contents here; MayHit does not read them, as it walks the boxes up to
    // this same limit.
    if (boxes_.size() <= kMostWalked) return;
    std::vector<BoxGrid::Box> columns;
    columns.reserve(boxes_.size());
    for (const OwnedBox& owned : boxes_)
        columns.push_back({{owned.box.lowerBound.x, 0.0f}, {owned.box.upperBound.x, 0.0f}});
    grid_.Build(columns);
}

}  // namespace engine
