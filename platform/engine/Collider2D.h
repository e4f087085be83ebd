// A 2D shape on a game object, used by ray casts and trigger contacts. There is no
// physics simulation: colliders only answer queries and report overlaps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {

class Physics2D;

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

    // The convex pieces of the shape in the object's local units, before scale.
    struct Piece {
        std::vector<Vector2> points;
        bool isChain = false;  // an edge loop, for outlines that cannot be split into pieces
    };
    virtual std::vector<Piece> BuildPieces() const = 0;

protected:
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
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    bool isStatic_ = false;
    Vector2 offset_{};

    // The physics world that knows it, and its slot there (0: none).
    Physics2D* physics_ = nullptr;
    std::uint32_t physicsSlot_ = 0;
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
