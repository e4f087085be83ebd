/*
 * Tells the physics world about changes to a collider and builds the pieces its shape consists of.
 * Setters store the value and end in ShapeChanged, which does nothing while physics_ is null, so
 * values can be set without a physics world. BuildPieces adds the offset to every corner, which is
 * why a new offset counts as a change of shape.
 */
#include "platform/engine/Collider2D.h"

#include <box2d/b2_settings.h>

#include "platform/engine/ConvexDecomposition.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"

namespace engine {

Collider2D::~Collider2D() {
    if (physics_ != nullptr) physics_->Forget(*this);
}

void Collider2D::SetTrigger(bool value) {
    // An unchanged flag stops here and spares the physics world the call; SetOffset and SetSize
    // pass every call on.
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetStatic(bool value) {
    if (isStatic_ == value) return;
    isStatic_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (physics_ != nullptr) physics_->ShapeChanged(*this);
}

void Collider2D::OnEnable() {
    gameObject().OnColliderEnabled(*this);
    // Goes through the engine, not physics_, which the other methods allow to be null.
    engine().physics().Enable(*this);
}

void Collider2D::OnDisable() {
    gameObject().OnColliderDisabled(*this);
    if (physics_ != nullptr) physics_->Disable(*this);
}

void Collider2D::OnDestroy() {
    if (physics_ != nullptr) physics_->Forget(*this);
}

void BoxCollider2D::SetSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

std::vector<Collider2D::Piece> BoxCollider2D::BuildPieces() const {
    // The absolute size keeps the corners counter-clockwise: size (-2, 1) gives half (1, 0.5), the
    // same as (2, 1).
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vector2 c = offset();
    return {Piece{{{c.x - half.x, c.y - half.y},
                   {c.x + half.x, c.y - half.y},
                   {c.x + half.x, c.y + half.y},
                   {c.x - half.x, c.y + half.y}},
                  false}};
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

std::vector<Collider2D::Piece> PolygonCollider2D::BuildPieces() const {
    std::vector<Vector2> outline;
    outline.reserve(points_.size());
    for (Vector2 p : points_) outline.push_back(p + offset());
    std::vector<Piece> pieces;
    if (auto convex = DecomposeConvex(outline, b2_maxPolygonVertices)) {
        for (auto& piece : *convex) pieces.push_back({std::move(piece), false});
        return pieces;
    }
    const std::vector<Vector2> loop = CleanOutline(outline);
    // Tested before the corner count, so that a collider still without points logs no error.
    if (points_.empty()) return pieces;  // not given its points yet
    if (loop.size() < 3) {
        Log::Error("polygon collider on \"", gameObject().name(),
                   "\" has fewer than 3 distinct points; it is left empty");
        return pieces;
    }
    Log::Error("polygon collider on \"", gameObject().name(),
               "\" crosses itself; only its outline is used, so triggers see its edges, not its inside");
    // The flag is true for a bare outline; the convex pieces above pass false.
    pieces.push_back({loop, true});
    return pieces;
}

}  // namespace engine
