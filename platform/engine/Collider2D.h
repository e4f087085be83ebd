// A 2D shape on a game object, used by ray casts and trigger contacts. There is no
// physics simulation: colliders only answer queries and report overlaps.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

class b2Body;

namespace engine {

class Physics2D;
struct StaticPiece;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A trigger reports overlaps instead of being solid.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    // Centre offset in the object's local units (scaled and rotated with the object).
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);
    // A collider that never moves (level geometry). Solid ones are kept in an index of
    // their own, which makes ray casts cheaper; moving one anyway works but costs a rebuild.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool value);

protected:
    // The convex pieces of the shape in the object's local units, before scale.
    struct Piece {
        std::vector<Vector2> points;
        bool isChain = false;  // an edge loop, for outlines that cannot be split into pieces
    };
    virtual std::vector<Piece> BuildPieces() const = 0;
    // Tells the physics world that the shape changed.
    void ShapeChanged();

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Colliders have no per-frame work; the engine does not even call these on them.
    void FixedUpdate() final {}
    void Update() final {}
    void LateUpdate() final {}
    // Nor do they hear of their own contacts: trigger calls pass colliders over.
    void OnTriggerEnter2D(Collider2D& /*other*/) final {}
    void OnTriggerStay2D(Collider2D& /*other*/) final {}
    void OnTriggerExit2D(Collider2D& /*other*/) final {}

private:
    friend class Physics2D;

    bool isTrigger_ = false;
    bool isStatic_ = false;
    Vector2 offset_{};

    // Bookkeeping of the physics world.
    Physics2D* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::uint32_t id_ = 0;
    Vector3 builtScale_{};
    bool shapeDirty_ = true;
    bool poseQueued_ = false;
    bool multiPiece_ = false;
    // In the static index instead of having fixtures, and where it was indexed.
    bool indexed_ = false;
    bool movedWarned_ = false;
    Vector2 indexedPosition_{};
    float indexedAngle_ = 0.0f;
    int indexedLayer_ = 0;  // its object's layer when indexed; its pieces filter rays by it
    // A trigger's solid static partners, and whether it waits to be checked against them.
    std::vector<Collider2D*> staticTouches_;
    bool recheckQueued_ = false;
    bool countedSolid_ = false;    // has solid fixtures in Box2D, enabled
    bool countedPresent_ = false;  // has fixtures in Box2D, enabled, solid or not
    bool woken_ = false;           // awake in Box2D until the next step is over
    // A trigger's static pieces near it, kept while it stays inside the box they were
    // looked up for and the index does not change: most steps then skip the tree.
    std::vector<const StaticPiece*> staticCandidates_;
    Vector2 candidatesLower_{};
    Vector2 candidatesUpper_{};
    std::uint32_t candidatesGeneration_ = 0;
    // The core of its one box along the axes where its body is, worked out once per contact
    // update for all the pairs it is in (`coreStamp_` names the update; `coreAxis_` false: the
    // body is turned, and the box is not along the axes in the world).
    std::uint64_t coreStamp_ = 0;
    bool coreAxis_ = false;
    Vector2 coreLower_{};
    Vector2 coreUpper_{};
    // How far a trigger may slide from where its pairs with static solids were last worked out
    // before any of them could change: its body's position then, and the least and most
    // displacement from there, good while the index is as it was (a walker on a long floor
    // keeps its one pair for many steps). Cleared by anything but a slide.
    bool settled_ = false;
    std::uint32_t settledGeneration_ = 0;
    Vector2 settledAt_{};
    Vector2 settledLeast_{};
    Vector2 settledMost_{};
    // For each trigger callback (enter, stay, exit: the bit order of TriggerHook), which of its
    // object's components (by index) listen to it: those that are not colliders and whose class
    // overrides it. A level's holder of outlines carries dozens of colliders and a thing or two
    // that listens, and of a walking enemy's many components only a couple care about its
    // stays with the ground. Components are only ever added, so those seen so far stay as they were.
    std::array<std::vector<std::uint32_t>, 3> triggerListeners_;
    std::size_t componentsSeen_ = 0;
    // Sorts the components added to its object since it last looked into the lists above.
    void NoteAddedComponents();
};

class BoxCollider2D final : public Collider2D {
public:
    // Size in the object's local units, before scale.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

protected:
    std::vector<Piece> BuildPieces() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

// A closed polygon of any shape (convex or not), in the object's local units. The outline
// is split into convex pieces for the queries; one that cannot be split (it crosses itself)
// is kept as an edge loop and reported in the log.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);

protected:
    std::vector<Piece> BuildPieces() const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
