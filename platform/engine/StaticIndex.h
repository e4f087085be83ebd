// The level's static solids, kept apart from Box2D's world: the convex pieces (and the edges of
// loops) of colliders that never move, in world coordinates. Rays ask it first (a grid of map
// cells answers the short ones, a tree built bottom-up the long ones), and the physics world
// asks it for the pieces near each moving trigger. It answers from its own copy of each piece:
// boxes along the axes, which most pieces are, from their corners; other shapes through the
// Box2D shapes it keeps of them.
#pragma once

#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/AxisBoxRay.h"
#include "platform/engine/BoxGrid.h"
#include "platform/engine/BoxOverlap.h"
#include "platform/engine/Layers.h"

namespace engine {

class Collider2D;
class GameObject;

// One convex piece, or one edge of a loop, of a static solid.
struct StaticPiece {
    Collider2D* collider = nullptr;
    const GameObject* owner = nullptr;  // the collider's object
    std::uint32_t layerBit = 0;         // its layer as a mask of one bit
    // Order of indexing: of two pieces a ray meets at the same distance, the earlier wins,
    // however the pieces were found.
    std::uint32_t serial = 0;
    b2AABB box{};  // exact, with the skin Box2D puts around polygons
    bool isEdge = false;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    std::optional<CoreBox> axisBox;  // its core, when it is a box along the axes
    AxisBoxRay axisRay;
    int32 proxy = b2_nullNode;  // in the index's tree
    // All the pieces of its collider, when there are several: rays from inside pass them over.
    const std::vector<StaticPiece>* siblings = nullptr;

    const b2Shape& shape() const;
};

// A ray against the index and the closest hit found so far.
struct StaticRay {
    StaticRay(LayerMask layerMask, const GameObject* rayCaster, b2Vec2 origin, b2Vec2 end);

    LayerMask mask;
    const GameObject* caster = nullptr;
    b2Vec2 from;
    b2Vec2 to;
    b2AABB segment;  // around the whole ray
    const StaticPiece* piece = nullptr;
    std::uint32_t serial = 0;
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;

    // Keeps the piece's hit if it is the closest yet.
    void Consider(const StaticPiece& candidate);

private:
    bool Cast(const StaticPiece& candidate, b2RayCastOutput& output) const;
    bool StartsInside(const std::vector<StaticPiece>& pieces) const;
};

class StaticIndex final {
public:
    StaticIndex() = default;
    StaticIndex(const StaticIndex&) = delete;
    StaticIndex& operator=(const StaticIndex&) = delete;

    // Indexes a collider's pieces, given in world coordinates: polygons and edge loops.
    void Add(Collider2D& collider, int layer, const std::vector<std::vector<b2Vec2>>& polygons,
             const std::vector<std::vector<b2Vec2>>& loops);
    void Remove(const Collider2D& collider);
    // The pieces of an indexed collider; nullptr if it is not indexed.
    const std::vector<StaticPiece>* PiecesOf(const Collider2D& collider) const;

    bool empty() const { return pieceCount_ == 0; }
    // Changes with every addition and removal.
    std::uint32_t generation() const { return generation_; }

    // The closest hit of the ray on the index, left in the ray.
    void Cast(StaticRay& ray);
    // Whether a ray inside the area may hit a piece (one on the mask, not the caster's, whose
    // box meets the area). False is certain.
    bool MayHit(const b2AABB& area, LayerMask mask, const GameObject* caster);
    // Adds to `found` the colliders on the mask, not the caster's, that hold the point.
    void CollidersHolding(b2Vec2 point, LayerMask mask, const GameObject* caster, std::vector<Collider2D*>& found);
    // The pieces whose boxes may meet the box (all that do, and some that do not).
    void PiecesNear(const b2AABB& box, std::vector<const StaticPiece*>& found);

    // Rays over at most this many grid cells ask the grid; longer ones walk the tree, which
    // skips empty space in larger steps.
    static constexpr std::size_t kMostGridCellsPerRay = 16;

private:
    // A tree gives its best shape when built bottom-up, and the grid is built in one go, both
    // lazily: levels add their pieces one by one, and only the first query after a change pays.
    void RefreshTree();
    void RefreshGrid();
    const StaticPiece& PieceOfProxy(int32 proxy) const { return *pieceOfProxy_[static_cast<std::size_t>(proxy)]; }

    std::unordered_map<const Collider2D*, std::vector<StaticPiece>> pieces_;
    std::size_t pieceCount_ = 0;
    std::uint32_t generation_ = 1;
    std::uint32_t nextSerial_ = 1;

    b2DynamicTree tree_;
    std::vector<const StaticPiece*> pieceOfProxy_;  // by the tree's proxy id
    bool treeDirty_ = false;

    BoxGrid grid_;
    std::vector<const StaticPiece*> gridPieces_;  // by the grid's box index
    std::uint32_t gridGeneration_ = 0;            // the generation it was built for
    std::uint32_t gridLayers_ = 0;                // of every piece: a ray on none of them skips the index
};

}  // namespace engine
