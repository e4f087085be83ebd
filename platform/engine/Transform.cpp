/*
 * Keeps local pose values as the source and derives world values from them on demand. Each setter
 * ends in MarkWorldDirty, which flags the node and all below it; the next world reading refreshes
 * the cache, parents first. World setters convert into the parent's space and go through the local
 * setters. The parent pointer and the parent's child list must agree, which SetParent and Detach
 * see to.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// A scale axis of (nearly) 0 cannot be undone; 0 keeps infinities out of the local values.
float SafeInverse(float value) { return std::fabs(value) > 1e-12f ? 1.0f / value : 0.0f; }

}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == childName) return child;
    }
    return nullptr;
}

// A node counts as its own child here, which also lets SetParent refuse a node as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A node can never become its own ancestor.
    if (newParent != nullptr && newParent->IsChildOf(*this)) return;

    // Read before the links change; afterwards these would be worked out through the new parent.
    const Vector3 keepPosition = position();
    const Quaternion keepRotation = rotation();
    const Vector3 keepScale = lossyScale();

    Detach();
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    MarkWorldDirty();

    if (worldPositionStays) {
        SetRotation(keepRotation);
        SetPosition(keepPosition);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
        SetLocalScale({keepScale.x * SafeInverse(parentScale.x), keepScale.y * SafeInverse(parentScale.y),
                       keepScale.z * SafeInverse(parentScale.z)});
    }
    owner_.OnParentChanged();
}

// Leaves the world cache as it is; SetParent marks it dirty once the new link is in place.
void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetLocalPosition(Vector3 value) {
    localPosition_ = value;
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale_ = value;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    // Kept as given, so 450 degrees reads back as 450; SetLocalRotation instead derives the angles
    // from the quaternion.
    localEuler_ = degrees;
    localRotation_ = Quaternion::Euler(degrees);
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion value) {
    localRotation_ = value;
    localEuler_ = value.EulerAngles();
    MarkWorldDirty();
}

void Transform::SetPosition(Vector3 worldPosition) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(Quaternion worldRotation) {
    SetLocalRotation(parent_ != nullptr ? parent_->rotation().Inverse() * worldRotation : worldRotation);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    UpdateWorldCache();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    UpdateWorldCache();
    // Undoes TransformPoint in reverse order: offset, rotation, scale. With the node at x 10,
    // unrotated and scaled by 2, local x 1 becomes 12, and (12 - 10) / 2 gives 1 again.
    const Vector3 unrotated = worldRotation_.Inverse() * (worldPoint - worldPosition_);
    return {unrotated.x * SafeInverse(worldScale_.x), unrotated.y * SafeInverse(worldScale_.y),
            unrotated.z * SafeInverse(worldScale_.z)};
}

void Transform::MarkWorldDirty() {
    // Every node below moves with this one; colliders on them must be told.
    worldDirty_ = true;
    owner_.OnPoseChanged();
    // Goes on through nodes that are already dirty, so that OnPoseChanged reaches the whole
    // subtree on each move.
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::RefreshWorldCache() const {
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        // Climbs until it meets a clean ancestor. A clean node has clean nodes above it, because
        // marking always covers the whole subtree.
        parent_->UpdateWorldCache();
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    }
    worldDirty_ = false;
}

}  // namespace engine
