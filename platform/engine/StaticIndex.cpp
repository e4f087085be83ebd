#include "platform/engine/StaticIndex.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Check.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

b2Transform MakeIdentity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}
// Pieces are stored in world coordinates.
const b2Transform kIdentity = MakeIdentity();

Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The tree fattens each box it is given by b2_aabbExtension: a box shrunk by as much comes back
// exact, so that pieces that merely touch a query box (a box resting on the ground) are found
// in the same order however the tree is shaped. Rounding could leave it a hair inside, so each
// side is nudged out until it covers the exact box.
float ShrunkSide(float exact, float extension, bool lower) {
    float shrunk = lower ? exact + extension : exact - extension;
    const float outward = lower ? -INFINITY : INFINITY;
    while (lower ? shrunk - extension > exact : shrunk + extension < exact) shrunk = std::nextafter(shrunk, outward);
    return shrunk;
}

b2AABB ShrunkForTree(const b2AABB& exact) {
    const float r = b2_aabbExtension;
    return {{ShrunkSide(exact.lowerBound.x, r, true), ShrunkSide(exact.lowerBound.y, r, true)},
            {ShrunkSide(exact.upperBound.x, r, false), ShrunkSide(exact.upperBound.y, r, false)}};
}

bool BoxHolds(const b2AABB& box, b2Vec2 point) {
    return !(point.x < box.lowerBound.x || point.y < box.lowerBound.y || point.x > box.upperBound.x ||
             point.y > box.upperBound.y);
}

}  // namespace

const b2Shape& StaticPiece::shape() const {
    if (isEdge) return edge;
    return polygon;
}

StaticRay::StaticRay(LayerMask layerMask, const GameObject* rayCaster, b2Vec2 origin, b2Vec2 end)
    : mask(layerMask), caster(rayCaster), from(origin), to(end), segment{b2Min(origin, end), b2Max(origin, end)} {}

void StaticRay::Consider(const StaticPiece& candidate) {
    // The best so far comes again from each further cell it covers: nothing to learn.
    if (&candidate == piece) return;
    if (candidate.owner == caster || (candidate.layerBit & mask.value) == 0 || !b2TestOverlap(candidate.box, segment)) {
        return;
    }
    b2RayCastOutput output;
    if (!Cast(candidate, output)) return;
    if (piece != nullptr &&
        (output.fraction > fraction || (output.fraction == fraction && candidate.serial > serial))) {
        return;
    }
    if (candidate.siblings != nullptr && StartsInside(*candidate.siblings)) return;
    piece = &candidate;
    serial = candidate.serial;
    normal = output.normal;
    fraction = output.fraction;
}

bool StaticRay::Cast(const StaticPiece& candidate, b2RayCastOutput& output) const {
    if (candidate.axisBox) return candidate.axisRay.Cast(from, to, fraction, output);
    return candidate.shape().RayCast(&output, b2RayCastInput{from, to, fraction}, kIdentity, 0);
}

bool StaticRay::StartsInside(const std::vector<StaticPiece>& pieces) const {
    return std::any_of(pieces.begin(), pieces.end(), [&](const StaticPiece& other) {
        // A piece holding the point holds it in its box too (the box has the skin).
        return BoxHolds(other.box, from) && other.shape().TestPoint(kIdentity, from);
    });
}

void StaticIndex::Add(Collider2D& collider, int layer, const std::vector<std::vector<b2Vec2>>& polygons,
                      const std::vector<std::vector<b2Vec2>>& loops) {
    QUILLORUN_CHECK(pieces_.find(&collider) == pieces_.end(), "a collider is indexed once");
    std::vector<StaticPiece>& pieces = pieces_[&collider];
    for (const auto& points : polygons) {
        StaticPiece& piece = pieces.emplace_back();
        piece.polygon.Set(points.data(), static_cast<int32>(points.size()));
        piece.axisBox = AxisCoreOf(points);
        if (piece.axisBox) piece.axisRay = AxisBoxRay(*piece.axisBox);
    }
    for (const auto& points : loops) {
        // The edges of a closed loop, each two-sided, as a loop fixture casts and overlaps them.
        for (std::size_t i = 0; i < points.size(); ++i) {
            StaticPiece& piece = pieces.emplace_back();
            piece.isEdge = true;
            piece.edge.SetTwoSided(points[i], points[(i + 1) % points.size()]);
        }
    }
    // The pieces have their final addresses now: the tree refers to them.
    const bool several = pieces.size() > 1 || (!pieces.empty() && pieces.front().isEdge);
    for (StaticPiece& piece : pieces) {
        piece.collider = &collider;
        piece.owner = &collider.gameObject();
        piece.layerBit = LayerMask::Of(layer).value;
        piece.serial = nextSerial_++;
        if (several) piece.siblings = &pieces;
        piece.shape().ComputeAABB(&piece.box, kIdentity, 0);
        piece.proxy = tree_.CreateProxy(ShrunkForTree(piece.box), nullptr);
        const auto slot = static_cast<std::size_t>(piece.proxy);
        if (pieceOfProxy_.size() <= slot) pieceOfProxy_.resize(slot + 1, nullptr);
        pieceOfProxy_[slot] = &piece;
    }
    pieceCount_ += pieces.size();
    treeDirty_ = true;
    ++generation_;
}

void StaticIndex::Remove(const Collider2D& collider) {
    const auto found = pieces_.find(&collider);
    if (found == pieces_.end()) return;
    for (const StaticPiece& piece : found->second) {
        QUILLORUN_CHECK(PieceOfProxy(piece.proxy).collider == &collider, "the tree's proxy names its piece");
        pieceOfProxy_[static_cast<std::size_t>(piece.proxy)] = nullptr;
        tree_.DestroyProxy(piece.proxy);
    }
    QUILLORUN_CHECK(pieceCount_ >= found->second.size(), "the index counts every piece it holds");
    pieceCount_ -= found->second.size();
    pieces_.erase(found);
    treeDirty_ = true;
    ++generation_;
}

const std::vector<StaticPiece>* StaticIndex::PiecesOf(const Collider2D& collider) const {
    const auto found = pieces_.find(&collider);
    return found != pieces_.end() ? &found->second : nullptr;
}

void StaticIndex::RefreshTree() {
    if (!treeDirty_) return;
    treeDirty_ = false;
    if (pieceCount_ > 1) tree_.RebuildBottomUp();
}

void StaticIndex::RefreshGrid() {
    if (gridGeneration_ == generation_) return;
    gridGeneration_ = generation_;
    gridPieces_.clear();
    gridLayers_ = 0;
    for (const auto& [collider, pieces] : pieces_) {
        for (const StaticPiece& piece : pieces) {
            gridPieces_.push_back(&piece);
            gridLayers_ |= piece.layerBit;
        }
    }
    // In indexing order, so that the grid's layout does not hang on the map's.
    std::sort(gridPieces_.begin(), gridPieces_.end(),
              [](const StaticPiece* a, const StaticPiece* b) { return a->serial < b->serial; });
    std::vector<BoxGrid::Box> boxes;
    boxes.reserve(gridPieces_.size());
    for (const StaticPiece* piece : gridPieces_)
        boxes.push_back({FromB2(piece->box.lowerBound), FromB2(piece->box.upperBound)});
    grid_.Build(boxes);
}

void StaticIndex::Cast(StaticRay& ray) {
    if (empty()) return;
    RefreshGrid();
    // Rays that look for the hero or items only: no static solid is on their layers.
    if ((gridLayers_ & ray.mask.value) == 0) return;
    const BoxGrid::Cells cells = grid_.Cover(FromB2(ray.segment.lowerBound), FromB2(ray.segment.upperBound));
    if (cells.count() <= kMostGridCellsPerRay) {
        grid_.ForEachNear(cells, [&](std::uint32_t index) { ray.Consider(*gridPieces_[index]); });
        return;
    }
    RefreshTree();
    // The tree is never told to shorten the ray: its shortened ray, rounded, could pass a piece
    // level with the best by a hair, which the grid would find.
    struct Visit {
        const StaticIndex& index;
        StaticRay& ray;
        float RayCastCallback(const b2RayCastInput& /*input*/, int32 proxy) {
            ray.Consider(index.PieceOfProxy(proxy));
            return -1.0f;  // go on with the ray as it is
        }
    } visit{*this, ray};
    tree_.RayCast(&visit, b2RayCastInput{ray.from, ray.to, 1.0f});
}

bool StaticIndex::MayHit(const b2AABB& area, LayerMask mask, const GameObject* caster) {
    if (empty()) return false;
    RefreshGrid();
    if ((gridLayers_ & mask.value) == 0) return false;
    const BoxGrid::Cells cells = grid_.Cover(FromB2(area.lowerBound), FromB2(area.upperBound));
    // Its rays might walk the tree, which is brought up to date only by a ray that does.
    if (cells.count() > kMostGridCellsPerRay) return true;
    return grid_.AnyNear(cells, [&](std::uint32_t index) {
        const StaticPiece& piece = *gridPieces_[index];
        return piece.owner != caster && (piece.layerBit & mask.value) != 0 && b2TestOverlap(piece.box, area);
    });
}

void StaticIndex::CollidersHolding(b2Vec2 point, LayerMask mask, const GameObject* caster,
                                   std::vector<Collider2D*>& found) {
    RefreshTree();
    struct Visit {
        const StaticIndex& index;
        b2Vec2 point;
        LayerMask mask;
        const GameObject* caster;
        std::vector<Collider2D*>& found;
        bool QueryCallback(int32 proxy) {
            const StaticPiece& piece = index.PieceOfProxy(proxy);
            if (piece.owner == caster || !mask.Contains(piece.owner->layer())) return true;
            if (!piece.shape().TestPoint(kIdentity, point)) return true;
            if (std::find(found.begin(), found.end(), piece.collider) == found.end()) found.push_back(piece.collider);
            return true;
        }
    } visit{*this, point, mask, caster, found};
    tree_.Query(&visit, b2AABB{{point.x - 1e-4f, point.y - 1e-4f}, {point.x + 1e-4f, point.y + 1e-4f}});
}

void StaticIndex::PiecesNear(const b2AABB& box, std::vector<const StaticPiece*>& found) {
    RefreshTree();
    struct Visit {
        const StaticIndex& index;
        std::vector<const StaticPiece*>& found;
        bool QueryCallback(int32 proxy) {
            found.push_back(&index.PieceOfProxy(proxy));
            return true;
        }
    } visit{*this, found};
    tree_.Query(&visit, box);
}

}  // namespace engine
