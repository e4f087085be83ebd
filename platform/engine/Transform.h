// Position, rotation and scale of a game object, local to its parent, and the hierarchy
// links. World values are derived through the parent chain and cached until something
// above or at this node moves.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace engine {

class GameObject;

class Transform final {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy. With worldPositionStays the object keeps its world pose; without it the
    // local values are kept and the world pose follows the new parent.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // The first direct child with this name, or nullptr.
    Transform* Find(const std::string& childName) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 degrees);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);

    // Asked hundreds of times a frame, mostly of nodes that have not moved since: the cached
    // answer is read here without a call.
    Vector3 position() const {
        UpdateWorldCache();
        return worldPosition_;
    }
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const {
        UpdateWorldCache();
        return worldRotation_;
    }
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    // The world scale: the product of the local scales up the chain (rotation ignored).
    Vector3 lossyScale() const {
        UpdateWorldCache();
        return worldScale_;
    }

    void Translate(Vector3 worldOffset) { SetPosition(position() + worldOffset); }
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

private:
    friend class GameObject;
    friend class Engine;
    void MarkWorldDirty();
    void UpdateWorldCache() const {
        if (worldDirty_) RefreshWorldCache();
    }
    void RefreshWorldCache() const;
    void Detach();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::One();
    Vector3 localEuler_{};
    Quaternion localRotation_{};

    mutable bool worldDirty_ = true;
    mutable Vector3 worldPosition_{};
    mutable Quaternion worldRotation_{};
    mutable Vector3 worldScale_ = Vector3::One();
};

}  // namespace engine
